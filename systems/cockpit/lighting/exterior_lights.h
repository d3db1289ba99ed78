// The exterior lights and the simulator's light switches.
#pragma once

// Once per frame.
void SyncExteriorLights();
