#include "systems/core/command_mailbox.h"

// Called every frame and while paused; the events are handled once the
// cockpit's custom events are in place.
void ProcessCommandMailbox() {}
