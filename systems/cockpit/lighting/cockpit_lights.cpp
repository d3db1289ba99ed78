#include "systems/cockpit/lighting/cockpit_lights.h"

// Called every frame; the levels follow the knobs once the light table is in place.
void SyncCockpitLights() {}
