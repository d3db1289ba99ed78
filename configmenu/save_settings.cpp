// Save: the seven options, an empty line, then OPT, LVL and TIME of each
// system in order; the line end ahead of each group ends the line before
// it, so the last line (SAS_DMG_TIME) has none.
#include "configmenu/config_menu_records.h"
#include "configmenu/settings_file.h"
#include "configmenu/settings_text.h"
#include "platform/files.h"

namespace {

constexpr const char* kLineEnd = "\r\n";

std::string SettingLine(const std::string& name, gauge::ID id) {
    return name + "=" + FormatSettingValue(gauge::get_named_variable_value(id));
}

}  // namespace

bool SaveSettings() {
    const std::string path = SettingsFilePath();
    if (path.empty()) return false;

    std::string text = SettingLine(kRealismName, g_optionIds.realism) + kLineEnd;
    for (int i = 0; i < kOptionFlagCount; ++i)
        text += SettingLine(kOptionFlags[i].name, g_optionIds.flags[i]) + kLineEnd;
    for (const auto& [id, row] : g_failureRowTable) {
        text += kLineEnd;
        text += SettingLine(row.optName, row.optId) + kLineEnd;
        text += SettingLine(row.lvlName, row.lvlId) + kLineEnd;
        text += SettingLine(row.timeName, row.timeId);
    }
    // Written beside the file and renamed over it: a failed write keeps the old settings.
    return files::WriteAll(path, text.data(), text.size());
}
