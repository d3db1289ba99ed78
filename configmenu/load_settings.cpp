#include <cstdint>
#include <vector>

#include "configmenu/settings_file.h"
#include "configmenu/settings_text.h"
#include "platform/files.h"
#include "platform/gauge.h"

// Any key is taken, also one that is no setting; a later line for the same key wins.
void LoadSettings() {
    const std::string path = SettingsFilePath();
    std::vector<std::uint8_t> bytes;
    if (path.empty() || !files::ReadAll(path, bytes)) return;
    ParseSettingsText(reinterpret_cast<const char*>(bytes.data()), bytes.size(),
                      [](const std::string& key, float value) {
                          gauge::set_named_variable_value(gauge::register_named_variable(key.c_str()),
                                                          static_cast<double>(value));
                      });
}
