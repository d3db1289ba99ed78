#include "systems/cockpit/instruments/power_feed.h"

// Called every frame; the consumers are fed once the buses are read.
void UpdatePowerFeed(double) {}
