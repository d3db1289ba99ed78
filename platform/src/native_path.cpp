// Windows path to native path: backslashes become slashes, relative paths
// start at the current directory, and where the exact path does not exist
// each component is matched without regard to case against what does, as
// Windows would open it. What exists nowhere keeps the case it was given,
// so a write creates the file under the name the module asked for.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "ascii.h"
#include "paths.h"
#include "platform/files.h"
#include "platform/host_services.h"
#include "platform/text.h"
#include "services.h"

namespace platform::detail {
namespace {

bool Present(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The entry of the folder equal to name without regard to case; the first
// in byte order when several are, so the choice does not depend on the
// order the file system lists them in.
std::optional<std::string> MatchInFolder(const std::string& folder, std::string_view name) {
    DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
    if (dir == nullptr) return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view candidate(entry->d_name);
        if (EqualsNoCase(candidate, name) && (!best || candidate < *best)) best = std::string(candidate);
    }
    ::closedir(dir);
    return best;
}

std::vector<std::string_view> Components(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

std::string ResolveWithoutCase(const std::string& path) {
    const std::vector<std::string_view> parts = Components(path);
    std::string resolved;
    std::size_t i = 0;
    for (; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        if (part == ".") continue;
        if (part == "..") {
            resolved.erase(resolved.empty() ? 0 : resolved.rfind('/'));
            continue;
        }
        std::string exact = resolved + "/" + std::string(part);
        if (Present(exact)) {
            resolved = std::move(exact);
        } else if (const auto match = MatchInFolder(resolved, part)) {
            resolved += "/" + *match;
        } else {
            break;
        }
    }
    for (; i < parts.size(); ++i) resolved += "/" + std::string(parts[i]);
    return resolved.empty() ? "/" : resolved;
}

}  // namespace

std::string CurrentDirectory() {
    std::string dir;
    const HostServices* s = Services();
    if (s != nullptr && s->folder != nullptr) {
        if (const char* root = s->folder(s->ctx, HostFolder::SimulatorRoot)) dir = root;
    }
    if (dir.empty()) {
        char buffer[4096];
        if (::getcwd(buffer, sizeof buffer) != nullptr) dir = buffer;
    }
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string_view BaseName(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

}  // namespace platform::detail

namespace files {

std::string NativePath(const char* windowsPath) {
    std::string path = windowsPath != nullptr ? windowsPath : "";
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty() || path.front() != '/') {
        const std::string current = platform::detail::CurrentDirectory();
        path = (current == "/" ? std::string() : current) + "/" + path;
    }
    if (platform::detail::Present(path)) return path;
    return platform::detail::ResolveWithoutCase(path);
}

std::string NativePath(const char16_t* windowsPath) { return NativePath(text::Narrow(windowsPath).c_str()); }

}  // namespace files
