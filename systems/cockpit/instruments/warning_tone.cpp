#include "systems/cockpit/instruments/warning_tone.h"

// The tone is loaded by its first update, which comes with the power feed.
void ReleaseWarningTone() {}

// Called every frame; the tone sounds once the gear warning is in place.
void UpdateWarningTone(double) {}
