/*
 * Reads a command's key text from the configuration file through the Windows profile API and tells
 * a real key from the "NULL" placeholder.
 */
#include "systems/core/controls/keyboard_config.h"

#include "platform/win.h"

namespace {

constexpr const char* kSection = "Controls";
constexpr const char* kNoKey = "NULL";
constexpr int kFirstKey = 3000;

}  // namespace

std::string KeyboardKeyText(const std::string& file, int command) {
    // Command 4, for example, reads key "3004".
    const std::string key = std::to_string(kFirstKey + command);
    char text[kKeyTextSize];
    const std::uint32_t length =
        win::GetPrivateProfileString(kSection, key.c_str(), kNoKey, text, kKeyTextSize, file.c_str());
    return std::string(text, length < kKeyTextSize ? length : kKeyTextSize - 1);
}

bool BindsAKey(const std::string& keyText) { return keyText != kNoKey; }
