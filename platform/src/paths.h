// Windows paths to native ones, as every file and module operation sees them.
#pragma once

#include <string>
#include <string_view>

namespace platform::detail {

// The simulator's current directory: the host's simulator root, else the
// process's; a native path without a trailing separator.
std::string CurrentDirectory();
// The part after the last separator of either kind.
std::string_view BaseName(std::string_view path);

}  // namespace platform::detail
