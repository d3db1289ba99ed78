#include "systems/cockpit/instruments/attitude_heading_system.h"

// Called every frame; the instruments move once they are in place.
void UpdateAttitudeHeadingSystem(double) {}
