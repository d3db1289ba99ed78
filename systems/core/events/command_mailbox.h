// The custom-event mailbox of the 3-D cockpit: L:LVEVENT and L:LVEVRELEASE.
#pragma once

// Takes at most one custom event per call and clears the mailbox.
void ProcessCommandMailbox();
