// The per-frame input poll: the controllers are created by the first call
// after the module is loaded; then the modifier keys and every controller
// that has a binding file.
#include "platform/simconnect.h"
#include "platform/win.h"
#include "systems/core/connection/simconnect_ids.h"
#include "systems/core/controls/input_bindings.h"
#include "systems/core/controls/input_devices.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/lifecycle/lifecycle_records.h"

namespace {

void SetControllerModifiedGroup(simconnect::State state) {
    simconnect::SetInputGroupState(g_lifeCycle.simConnect, scid::kInputControllerModified,
                                   static_cast<std::uint32_t>(state));
}

bool KeyDown(int virtualKey) { return (win::GetAsyncKeyState(virtualKey) & 0x8000) != 0; }

// Each flag follows its own key; the controller bindings with modifiers
// take their input while any of the three is held.
void PollModifierKeys() {
    InputState& in = g_input;
    struct Modifier {
        int key;
        std::uint8_t& flag;
    };
    const Modifier modifiers[] = {
        {win::VK_CONTROL, in.ctrl}, {win::VK_MENU, in.alt}, {win::VK_SHIFT, in.shift}};
    for (const Modifier& m : modifiers) {
        const bool down = KeyDown(m.key);
        if (down && m.flag == 0) {
            SetControllerModifiedGroup(simconnect::State::ON);
            m.flag = 1;
        } else if (!down && m.flag == 1) {
            m.flag = 0;
            if (in.ctrl == 0 && in.alt == 0 && in.shift == 0)
                SetControllerModifiedGroup(simconnect::State::OFF);
        }
    }
}

// A failed read acquires that controller again and leaves the remaining
// ones for the next call.
void PollControllers() {
    InputState& in = g_input;
    for (int i = 0; i < in.joystickCount; ++i) {
        JoystickDevice& j = in.joysticks[i];
        if (j.device == nullptr || j.hasBindingFile == 0) continue;
        j.device->Poll();
        if (!platform::Succeeded(j.device->GetDeviceState(sizeof j.state, &j.state))) {
            j.device->Acquire();
            return;
        }
    }
}

}  // namespace

void PollInput(double time) {
    InputState& in = g_input;
    if (in.firstCallMarker == -1.0) {
        InitDirectInput();
        in.firstCallMarker = time;
    }
    PollModifierKeys();
    PollControllers();
}
