#include "systems/cockpit/instruments/warning_tone.h"

// The tone is loaded by its first update, which comes with the power feed.
void ReleaseWarningTone() {}
