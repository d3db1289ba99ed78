/*
 * Three held flags follow the modifier keys: named key events or a direct call set them, and state
 * queries read them, while key text is built from the event's own flags.
 */
#include "host/devices/keyboard.h"

#include "host/world/vars/ascii.h"

namespace simhost {

std::int16_t Keyboard::AsyncKeyState(int virtualKey) const {
    const bool down = (virtualKey == kShift && shift_) || (virtualKey == kControl && ctrl_) ||
                      (virtualKey == kAlt && alt_);
    // 0x8000 - 0x10000 is -32768, the 16-bit value with only bit 15 set, so testing the bit or the
    // sign both work.
    return down ? static_cast<std::int16_t>(0x8000 - 0x10000) : std::int16_t{0};
}

bool Keyboard::ApplyModifierKey(const KeyboardInput& input) {
    if (EqualsNoCase(input.key, "Ctrl") || EqualsNoCase(input.key, "Control")) ctrl_ = input.down;
    else if (EqualsNoCase(input.key, "Alt")) alt_ = input.down;
    else if (EqualsNoCase(input.key, "Shift")) shift_ = input.down;
    else return false;
    return true;
}

std::string Keyboard::KeyText(const KeyboardInput& input) const {
    std::string text;
    if (input.ctrl) text += "Ctrl+";
    if (input.alt) text += "Alt+";
    if (input.shift) text += "Shift+";
    return text + input.key;
}

}  // namespace simhost
