// A module's Windows-style path as a file here: backslashes become slashes,
// a relative path starts at the simulator root, and a component that does
// not exist with its exact case is matched without regard to case.
#pragma once

#include <string>

namespace simhost {

std::string ResolveModulePath(const std::string& windowsPath, const std::string& simRoot);

}  // namespace simhost
