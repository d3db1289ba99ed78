// Landing gear, brakes, gear indications and ground-contact damage. The
// models are not in yet: the step changes nothing.
#include "flightmodel/model/frame/frame_steps.h"

void LandingGearFrame() {}
