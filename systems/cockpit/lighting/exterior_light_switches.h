// The switches of the front cockpit's exterior-light panel, called by the
// custom-event dispatcher.
#pragma once

void FormationLightsSwitch();
void BeaconLightSwitch();
void PositionLightsSwitchUp();
void PositionLightsSwitchDown();
void LandingTaxiLightSwitch();
