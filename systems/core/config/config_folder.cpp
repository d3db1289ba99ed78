// The configuration folder under the user's local application-data folder.
#include "systems/core/config/config_folder.h"

#include "platform/files.h"
#include "platform/text.h"
#include "platform/win.h"

// Joins a file name to the add-on's folder and reads the start of that file. A failed folder
// lookup gives an empty path, which the read turns into -1, like a file that cannot be opened.
std::string ConfigFilePath(const char* fileName) {
    char16_t folder[win::MAX_PATH];
    if (!win::GetFolderPath(win::KnownFolder::LocalAppData, folder)) return {};
    return text::Narrow(folder) + "\\QENTA\\Configurations\\ZR5B\\" + fileName;
}

long ReadConfigFilePrefix(const char* fileName, void* buffer, std::size_t size) {
    const std::string path = ConfigFilePath(fileName);
    return path.empty() ? -1 : files::ReadPrefix(path, buffer, size);
}
