// The landing-gear warning tone.
#pragma once

// Per frame, last in the cockpit chain; now in simulation seconds.
void UpdateWarningTone(double now);
// Module stop: stop the tone if it plays, rewind it and release it.
void ReleaseWarningTone();
