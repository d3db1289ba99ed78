// The edge and level tests of the bound commands.
#include "systems/core/controls/input_commands.h"

#include "systems/core/controls/input_records.h"

namespace {

// Two kinds of edge test run over the polled controller state and the key state, each with its own
// memory: IsInputCommandTriggered uses lastTriggerValue and TakeControllerChange uses lastValue.
// Both consume what they report, so a second call for the same command in a frame finds nothing
// new. The switch and latch tests are built on them and consume edges too.
constexpr int kButtons = 128;
constexpr int kHats = 4;
constexpr std::uint32_t kHatCentred = 0xFFFFFFFFu;
constexpr std::int32_t kPressed = 255;

// Commands count from 0 here, though the binding file's record counts them from 1.
bool IsCommand(int command) { return command >= 0 && command < kBoundCommands; }

const BindingFileRecord& Record(int command) { return g_input.bindings[command].record; }

// Unchecked: an unbound command holds 0xFFFF, far beyond the 32 joysticks, so callers must pass
// HasControllerBinding first.
const JoystickDevice& Controller(int command) {
    return g_input.joysticks[g_input.bindings[command].controller];
}

// Button numbers count from 1; one the controller cannot have reads released.
bool ButtonPressed(const JoystickDevice& device, int number) {
    return number >= 1 && number <= kButtons && (device.state.rgbButtons[number - 1] & 0x80) != 0;
}

// Hat indexes count from 1; one the controller cannot have reads centred.
std::uint32_t HatValue(const JoystickDevice& device, int index) {
    return index >= 1 && index <= kHats ? device.state.rgdwPOV[index - 1] : kHatCentred;
}

// The value of the bound state: the button state (255 pressed, 0
// released) or the hat value.
std::int32_t BoundValue(const BindingFileRecord& r) {
    // With a bound state of 0 the command is in its bound state while the button is released.
    return r.kind == 0 ? static_cast<std::int32_t>(r.state) : static_cast<std::int32_t>(r.hatValue);
}

// Either button counts, so the input reads released only once both are up.
bool BindingPressed(int command) {
    const BindingFileRecord& r = Record(command);
    const JoystickDevice& device = Controller(command);
    return ButtonPressed(device, r.button) || (r.second > 0 && ButtonPressed(device, r.second));
}

// The input on the scale of the bound state.
std::int32_t BoundScaleValue(int command) {
    const BindingFileRecord& r = Record(command);
    // For a hat the button field holds the hat index. A centred hat becomes -1 in the signed
    // result.
    if (r.kind != 0) return static_cast<std::int32_t>(HatValue(Controller(command), r.button));
    return BindingPressed(command) ? kPressed : 0;
}

}  // namespace

bool HasControllerBinding(int command) {
    // kNoController fails this comparison, so one test covers both unbound commands and the array
    // bound.
    return IsCommand(command) && g_input.bindings[command].controller < kMaxJoysticks;
}

bool HasControllerOrKey(int command) {
    return HasControllerBinding(command) || (IsCommand(command) && g_keyCommands.hasKey[command] != 0);
}

std::int32_t ControllerValue(int command) {
    if (!HasControllerBinding(command)) return 0;
    if (Record(command).kind != 0) return BoundScaleValue(command);
    return BindingPressed(command) ? 1 : 0;
}

bool BindingToggles(int command) { return HasControllerBinding(command) && Record(command).toggle == 1; }

bool ModifiersMatch(int command) {
    if (!HasControllerBinding(command)) return false;
    const BindingFileRecord& r = Record(command);
    // An exact match: a binding with ctrl 0 is refused while Ctrl is held, not just indifferent to
    // it.
    return g_input.ctrl == r.ctrl && g_input.alt == r.alt && g_input.shift == r.shift;
}

bool ControllerInBoundState(int command) {
    return HasControllerBinding(command) && BoundScaleValue(command) == BoundValue(Record(command)) &&
           ModifiersMatch(command);
}

bool IsInputCommandTriggered(int command) {
    if (!IsCommand(command)) return false;
    if (HasControllerBinding(command)) {
        const std::int32_t value = BoundScaleValue(command);
        std::int32_t& last = g_input.lastTriggerValue[command];
        if (value == BoundValue(Record(command)) && ModifiersMatch(command) && value != last) {
            last = value;
            return true;
        }
        // Stored even when the modifiers did not match, so pressing Ctrl after the button does not
        // trigger. With 255 bound, a press goes 0 to 255 and triggers once; the release stores 0
        // and rearms it.
        last = value;
    }
    KeyCommandState& keys = g_keyCommands;
    if (keys.held[command] == keys.taken[command]) return false;
    // A key release is taken too, but returns false, which readies the next press.
    keys.taken[command] = keys.held[command];
    return keys.held[command] != 0;
}

bool TakeControllerChange(int command) {
    if (!HasControllerBinding(command)) return false;
    const std::int32_t value = ControllerValue(command);
    // On a modifier mismatch lastValue stays as it was, so the change remains pending and is
    // reported once the modifiers match.
    if (!ModifiersMatch(command) || value == g_input.lastValue[command]) return false;
    g_input.lastValue[command] = value;
    return true;
}

SwitchMove BoundSwitchMove(int command) {
    if (!IsCommand(command)) return SwitchMove::None;
    // A command with a key flips even if its controller binding is a following one.
    if (g_keyCommands.hasKey[command] != 0 || BindingToggles(command))
        return IsInputCommandTriggered(command) ? SwitchMove::Flip : SwitchMove::None;
    if (!TakeControllerChange(command)) return SwitchMove::None;
    // With a bound state of 0, releasing the button gives On and pressing it gives Off.
    return ControllerInBoundState(command) || g_keyCommands.held[command] != 0 ? SwitchMove::On
                                                                               : SwitchMove::Off;
}

bool IsInputCommandActive(int command) {
    if (!IsCommand(command)) return false;
    if (HasControllerBinding(command)) {
        if (BindingToggles(command)) {
            std::int32_t& latch = g_input.toggleLatch[command];
            // This level test changes state: the latch flips only if no other caller has already
            // taken the trigger. A key press flips it too, as the trigger test covers both inputs.
            if (IsInputCommandTriggered(command)) latch = latch == 0 ? 1 : 0;
            return latch != 0;
        }
        if (ControllerInBoundState(command)) return true;
    }
    return g_keyCommands.held[command] != 0;
}
