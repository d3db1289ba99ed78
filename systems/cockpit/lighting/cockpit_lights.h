// The cockpit lights: canopy lights and the lighting levels the 3-D
// cockpit reads.
#pragma once

// Once per frame, right after the power feed.
void SyncCockpitLights();
