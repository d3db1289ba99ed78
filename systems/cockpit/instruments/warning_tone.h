// The landing-gear warning tone.
#pragma once

// Module stop: stop the tone if it plays, rewind it and release it.
void ReleaseWarningTone();
