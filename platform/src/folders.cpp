// The user's application-data folders and the current directory. The host
// sets the folders (tests never touch the real home); outside it the
// environment or a folder under $HOME stands in.
#include <cstdlib>
#include <string>

#include "paths.h"
#include "platform/host_services.h"
#include "platform/text.h"
#include "platform/win.h"
#include "services.h"

namespace win {
namespace {

std::string FolderOf(KnownFolder folder) {
    const bool local = folder == KnownFolder::LocalAppData;
    const platform::HostServices* s = platform::detail::Services();
    if (s != nullptr && s->folder != nullptr) {
        const char* path = s->folder(
            s->ctx, local ? platform::HostFolder::LocalAppData : platform::HostFolder::RoamingAppData);
        if (path != nullptr && *path != 0) return path;
    }
    if (const char* path = std::getenv(local ? "ZR_LOCALAPPDATA" : "ZR_APPDATA");
        path != nullptr && *path != 0) {
        return path;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != 0) {
        return std::string(home) + (local ? "/.local/share/zr5b/local" : "/.local/share/zr5b/roaming");
    }
    return {};
}

}  // namespace

bool GetFolderPath(KnownFolder folder, char16_t* out) {
    if (out == nullptr) return false;
    std::string path = FolderOf(folder);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    const std::u16string wide = text::Widen(path.c_str());
    if (wide.empty() || wide.size() >= MAX_PATH) {
        out[0] = 0;
        return false;
    }
    text::Copy(out, MAX_PATH, wide.c_str());
    return true;
}

std::uint32_t GetCurrentDirectory(std::uint32_t size, char16_t* buffer) {
    const std::u16string wide = text::Widen(platform::detail::CurrentDirectory().c_str());
    if (wide.empty()) return 0;
    const auto length = static_cast<std::uint32_t>(wide.size());
    if (buffer == nullptr || size <= length) return length + 1;  // the size needed, with the terminator
    text::Copy(buffer, size, wide.c_str());
    return length;
}

}  // namespace win
