// The landing-gear warning tone.
#pragma once

// Per frame, last in the cockpit chain; now in simulation seconds.
void UpdateWarningTone(double now);
// The "Pause" notification: no frame evaluates the tone while the
// simulation is paused, so a pause silences a sounding tone at once; it
// keeps running, and the first frame after the pause sets its volume again.
void SilenceWarningToneForPause(bool paused);
// Module stop: stop the tone if it plays, rewind it and release it.
void ReleaseWarningTone();
