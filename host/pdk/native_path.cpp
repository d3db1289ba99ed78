/*
 * Tries the path as given, and only when that does not exist walks it from its root, listing a
 * folder just where the exact name is absent.
 */
#include "host/pdk/native_path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "host/world/vars/ascii.h"

namespace simhost {

std::string ResolveModulePath(const std::string& windowsPath, const std::string& simRoot) {
    namespace fs = std::filesystem;
    std::string path = windowsPath;
    std::replace(path.begin(), path.end(), '\\', '/');
    fs::path p(path);
    if (p.is_relative()) p = fs::path(simRoot) / p;
    std::error_code ec;
    if (fs::exists(p, ec)) return p.string();
    fs::path resolved = p.root_path();
    for (const fs::path& part : p.relative_path()) {
        fs::path exact = resolved / part;
        if (fs::exists(exact, ec)) {
            resolved = exact;
            continue;
        }
        std::string best;
        // A folder that cannot be opened sets ec, so the loop ends without a match instead of
        // throwing.
        for (fs::directory_iterator it(resolved, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            // The smallest name wins, whatever the listing order: "DATA" before "Data".
            if (EqualsNoCase(name, part.string()) && (best.empty() || name < best)) best = name;
        }
        // Without a match the given spelling stays, so a path is still returned.
        resolved /= best.empty() ? part : fs::path(best);
    }
    return resolved.string();
}

}  // namespace simhost
