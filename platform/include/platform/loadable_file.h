// What the loader checks before it maps a module: a shared library cut
// short or damaged would otherwise be mapped beyond its end, and touching
// that memory kills the process instead of failing the load.
#pragma once

#include <string>

namespace platform {

// Empty when the native file is a shared library of this machine whose
// program headers and loadable segments lie within the file; else why not
// ("is cut short: a loadable segment ends at byte 70000 of 65536").
std::string LoadableFileProblem(const std::string& nativePath);

}  // namespace platform
