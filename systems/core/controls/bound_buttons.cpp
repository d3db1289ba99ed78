// The two bound commands that hold a button: the take-off trim button and
// the left mouse button.
#include "interface/shared_state_block.h"
#include "platform/win.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/controls/bound_command_steps.h"
#include "systems/core/controls/input_commands.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr int kTakeOffTrim = 14;
constexpr int kMouseButton = 23;

// A toggling binding flips the command's latch at each trigger; a
// following one is pressed in its bound state or while its key is held.
bool TakeOffTrimPressed() {
    if (BindingToggles(kTakeOffTrim)) {
        std::int32_t& latch = g_input.toggleLatch[kTakeOffTrim];
        if (IsInputCommandTriggered(kTakeOffTrim)) latch = latch == 0 ? 1 : 0;
        return latch == 1;
    }
    return ControllerInBoundState(kTakeOffTrim) || g_keyCommands.held[kTakeOffTrim] != 0;
}

}  // namespace

// Only a controller binding works the button, and only when its input moves.
void ProcessTakeOffTrimButton() {
    SharedStateBlock* shared = g_lifeCycle.sharedState;
    if (shared == nullptr) return;
    if (TakeControllerChange(kTakeOffTrim)) {
        if (TakeOffTrimPressed()) {
            shared->toTrimButtonHeld = 1;
            PlayControlSound(1);
            PlayControlSound(108);
        } else {
            shared->toTrimButtonHeld = 0;
            WriteLVar(lvar::TO_TRIM, 0.0);
            PlayControlSound(2);
            PlayControlSound(109);
        }
    }
    if (shared->toTrimButtonHeld == 1) WriteLVar(lvar::TO_TRIM, 1.0);
}

// A key or a toggling binding clicks: the button goes down at a trigger and
// up again one call later. A following binding holds it down while its
// input is in the bound state.
void ProcessMouseButton() {
    SharedStateBlock* shared = g_lifeCycle.sharedState;
    if (shared == nullptr) return;
    const bool controller = HasControllerBinding(kMouseButton);
    if ((!controller && g_keyCommands.hasKey[kMouseButton] != 0) || BindingToggles(kMouseButton)) {
        if (shared->mouseButtonHeld == 1) {
            shared->mouseButtonHeld = 0;
            win::SendMouseButton(false);
        }
        if (IsInputCommandTriggered(kMouseButton)) {
            shared->mouseButtonHeld = 1;
            win::SendMouseButton(true);
        }
        return;
    }
    if (controller && TakeControllerChange(kMouseButton))
        win::SendMouseButton(ControllerInBoundState(kMouseButton) || g_keyCommands.held[kMouseButton] != 0);
}
