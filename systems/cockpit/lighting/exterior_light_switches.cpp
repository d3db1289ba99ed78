#include "systems/cockpit/lighting/exterior_light_switches.h"

// The switches move the simulator's lights once the exterior lights are in place.
void FormationLightsSwitch() {}
void BeaconLightSwitch() {}
void PositionLightsSwitchUp() {}
void PositionLightsSwitchDown() {}
void LandingTaxiLightSwitch() {}
