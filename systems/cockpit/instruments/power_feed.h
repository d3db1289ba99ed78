// The power feed from the electrical buses to the cockpit's consumers.
#pragma once

// Per frame, right after the set-up panel; now in simulation seconds.
void UpdatePowerFeed(double now);
// Module stop: the feed lets go of the flight model's block, which is
// unloaded, so that the next module start takes it anew.
void ResetPowerFeed();
