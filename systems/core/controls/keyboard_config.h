// keyboard.cfg: the keys of the bound commands, in the configuration
// folder. Section "Controls", key "3000" + n: the key text of a SimConnect
// input event, or "NULL" (also for a missing key or file) for none.
#pragma once

#include <cstddef>
#include <string>

inline constexpr const char* kKeyboardFileName = "keyboard.cfg";
inline constexpr std::size_t kKeyTextSize = 256;

// The key text of command n, at most kKeyTextSize - 1 characters.
std::string KeyboardKeyText(const std::string& file, int command);
// Whether a key text binds a key.
bool BindsAKey(const std::string& keyText);
