// The keyboard and mouse as the modules see them: the state of the modifier
// keys (Shift 0x10, Ctrl 0x11, Alt 0x12) and the synthetic left mouse
// button, whose presses and releases are recorded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simhost/host.h"

namespace simhost {

class Keyboard {
public:
    static constexpr int kShift = 0x10;
    static constexpr int kControl = 0x11;
    static constexpr int kAlt = 0x12;

    // Bit 15 set while the key is down.
    std::int16_t AsyncKeyState(int virtualKey) const;
    void SetModifiers(bool ctrl, bool alt, bool shift) {
        ctrl_ = ctrl;
        alt_ = alt;
        shift_ = shift;
    }
    // The key as input events name it, with the held modifiers: "Ctrl+Shift+A".
    std::string KeyText(const KeyboardInput& input) const;
    // Modifier keys by name; true when the input was one.
    bool ApplyModifierKey(const KeyboardInput& input);

    struct MouseButton {
        double t;
        bool down;
    };
    void MouseButtonInput(double t, bool down) { mouse_.push_back({t, down}); }
    const std::vector<MouseButton>& MouseButtons() const { return mouse_; }

private:
    bool ctrl_ = false, alt_ = false, shift_ = false;
    std::vector<MouseButton> mouse_;
};

}  // namespace simhost
