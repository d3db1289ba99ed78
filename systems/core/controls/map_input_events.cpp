// The bound commands declared to the simulator on every OPEN: the keys of
// keyboard.cfg as input events 3000 + n (down) and 3500 + n (up), and the
// controllers' bound inputs as events 4000 + n and 5000 + n, which nothing
// handles: they only keep the simulator from acting on a bound input.
#include <cstdio>
#include <initializer_list>
#include <string>

#include "platform/simconnect.h"
#include "systems/core/config/config_folder.h"
#include "systems/core/connection/simconnect_ids.h"
#include "systems/core/controls/input_bindings.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/controls/keyboard_config.h"
#include "systems/core/lifecycle/lifecycle_records.h"

namespace {

// By axis code 1 to 7.
constexpr const char* kAxisNames[] = {"RxAxis", "RyAxis", "RzAxis", "XAxis", "YAxis", "ZAxis", "Slider"};

std::uint32_t On(bool on) {
    return static_cast<std::uint32_t>(on ? simconnect::State::ON : simconnect::State::OFF);
}

// Each command gets its two events and their group entries even when no key is bound; only the
// input mapping depends on the key text.
void MapKeyboardCommands(simconnect::HANDLE sc) {
    const std::string file = ConfigFilePath(kKeyboardFileName);
    for (int n = 0; n < kBoundCommands; ++n) {
        const std::string text = KeyboardKeyText(file, n);
        // Command 4 uses event 3004 for key down and 3504 for key up.
        const std::uint32_t down = scid::kCommandDownBase + n;
        const std::uint32_t up = scid::kCommandUpBase + n;
        simconnect::MapClientEventToSimEvent(sc, down);
        simconnect::MapClientEventToSimEvent(sc, up);
        simconnect::AddClientEventToNotificationGroup(sc, scid::kGroupCommandDown, down, true);
        simconnect::AddClientEventToNotificationGroup(sc, scid::kGroupCommandUp, up, true);
        // The priority belongs to the group, not to the event, so each pass sets the same value
        // again.
        simconnect::SetNotificationGroupPriority(sc, scid::kGroupCommandDown,
                                                 simconnect::GROUP_PRIORITY_HIGHEST_MASKABLE);
        simconnect::SetNotificationGroupPriority(sc, scid::kGroupCommandUp,
                                                 simconnect::GROUP_PRIORITY_HIGHEST_MASKABLE);
        const bool hasKey = BindsAKey(text);
        // Written for both outcomes, so a key taken out of the file before a reconnect also clears
        // its old flag.
        g_keyCommands.hasKey[n] = hasKey ? 1 : 0;
        if (hasKey)
            simconnect::MapInputEventToClientEvent(sc, scid::kInputCommandKeys, text.c_str(), down, 0, up, 0,
                                                   true);
    }
    // Switched on once, after the loop has mapped the bound keys.
    simconnect::SetInputGroupState(sc, scid::kInputCommandKeys, On(true));
    simconnect::SetInputGroupPriority(sc, scid::kInputCommandKeys,
                                      simconnect::GROUP_PRIORITY_HIGHEST_MASKABLE);
}

// "joystick:1:ZAxis", "joystick:0:button:4" (buttons count from 0 here) or "joystick:0:POV".
std::string ControllerInputText(int controller, const BindingFileRecord& r) {
    // The longest text is the button form: with two 11-character numbers it takes 39 characters
    // and the terminator.
    char text[64];
    // A nonzero axis code wins over kind and button. It must be 1 to 7: code 6 picks
    // kAxisNames[5], "ZAxis". Without an axis, kind 0 and button 5 give "button:4".
    if (r.axis != 0)
        std::snprintf(text, sizeof text, "joystick:%d:%s", controller, kAxisNames[r.axis - 1]);
    else if (r.kind == 0)
        std::snprintf(text, sizeof text, "joystick:%d:button:%d", controller, r.button - 1);
    else
        std::snprintf(text, sizeof text, "joystick:%d:POV", controller);
    return text;
}

void MapControllerCommands(simconnect::HANDLE sc) {
    for (int n = 0; n < kBoundCommands; ++n) {
        const InputBinding& b = g_input.bindings[n];
        // A controller number outside the joystick slots leaves the command without controller
        // events.
        if (b.controller >= kMaxJoysticks) continue;
        const BindingFileRecord& r = b.record;
        const bool modified = r.ctrl != 0 || r.alt != 0 || r.shift != 0;
        // The input text names no modifier key, so a binding that needs Ctrl, Alt or Shift is set
        // apart by its group, which can be switched as a whole.
        const std::uint32_t group = modified ? scid::kGroupControllerModified : scid::kGroupControllerPlain;
        const std::uint32_t down = scid::kControllerDownBase + n;
        simconnect::MapClientEventToSimEvent(sc, down);
        simconnect::AddClientEventToNotificationGroup(sc, group, down, true);
        simconnect::SetNotificationGroupPriority(sc, group, simconnect::GROUP_PRIORITY_HIGHEST);
        simconnect::MapInputEventToClientEvent(
            sc, modified ? scid::kInputControllerModified : scid::kInputControllerPlain,
            ControllerInputText(b.controller, r).c_str(), down, 0, scid::kControllerUpBase + n, 0, true);
    }
    for (std::uint32_t group : {scid::kInputControllerModified, scid::kInputControllerPlain})
        simconnect::SetInputGroupPriority(sc, group, simconnect::GROUP_PRIORITY_HIGHEST_MASKABLE);
    // Starts off: PollModifierKeys turns this group on when a modifier key goes down and off once
    // all three are up.
    simconnect::SetInputGroupState(sc, scid::kInputControllerModified, On(false));
    simconnect::SetInputGroupState(sc, scid::kInputControllerPlain, On(true));
}

}  // namespace

void MapInputEvents() {
    const simconnect::HANDLE sc = g_lifeCycle.simConnect;
    MapKeyboardCommands(sc);
    MapControllerCommands(sc);
}
