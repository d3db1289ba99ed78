#include "systems/cockpit/radios/nav_receiver.h"

// Called every frame; the receiver reads NAV 2 once its panel is in place.
void UpdateNavReceiver(double) {}
