#include "systems/cockpit/lighting/exterior_lights.h"

// Called every frame; the simulator's lights follow the switches once they are in place.
void SyncExteriorLights() {}
