// The visual frame (request 2): while the simulation is paused no
// simulation frame arrives, and this keeps the inputs, the mailbox and the
// bound commands alive, on the process clock in whole seconds.
#include "platform/win.h"
#include "systems/core/connection/dispatch_steps.h"
#include "systems/core/controls/input_bindings.h"
#include "systems/core/events/command_mailbox.h"
#include "systems/core/lifecycle/lifecycle_records.h"

void RunPausedVisualFrame() {
    const SharedStateBlock* shared = g_lifeCycle.sharedState;
    if (shared == nullptr || shared->paused == 0) return;
    const double seconds = static_cast<double>(win::GetTickCount() / 1000);
    PollInput(0.0);
    ProcessCommandMailbox();
    ProcessBoundCommands(seconds);
}
