/*
 * Builds the settings path under the user's local application data; loading and saving both give
 * up on an empty result.
 */
#include "configmenu/settings_file.h"
#include "platform/text.h"
#include "platform/win.h"

std::string SettingsFilePath() {
    char16_t folder[win::MAX_PATH];
    if (!win::GetFolderPath(win::KnownFolder::LocalAppData, folder)) return {};
    return text::Narrow((std::u16string(folder) + u"\\QENTA\\Configurations\\ZR5B\\PRXCM.ini").c_str());
}
