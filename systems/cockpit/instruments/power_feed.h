// The power feed from the electrical buses to the cockpit's consumers.
#pragma once

// Per frame, right after the set-up panel; now in simulation seconds.
void UpdatePowerFeed(double now);
