// The steering command and the engine flags of CustomInput.
#include "systems/core/controls/input_commands.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/exports/custom_input_steps.h"
#include "systems/core/exports/export_records.h"

namespace {

constexpr int kSteeringCommand = 1;

}  // namespace

double SteeringInput() {
    const bool controller = HasControllerBinding(kSteeringCommand);
    std::int32_t& latch = g_customInput.steeringLatch;
    // A key or toggling binding takes precedence; the controller's own state counts only when
    // neither exists.
    if (g_keyCommands.hasKey[kSteeringCommand] != 0 || BindingToggles(kSteeringCommand)) {
        // Each trigger flips the latch, which holds between reads: 0, 1, then 0 again.
        if (IsInputCommandTriggered(kSteeringCommand)) latch = latch == 1 ? 0 : 1;
        return latch;
    }
    if (controller) return ControllerInBoundState(kSteeringCommand) ? 1.0 : 0.0;
    return 0.0;
}

void FollowEngineFlagBinding(int command, std::int32_t& flag) {
    if (!HasControllerBinding(command) || BindingToggles(command)) return;
    // The sense is inverted: an active command gives 0, an inactive one 1. Writing only on a
    // controller change lets a value set by a cockpit event stand until then.
    if (TakeControllerChange(command)) flag = IsInputCommandActive(command) ? 0 : 1;
}
