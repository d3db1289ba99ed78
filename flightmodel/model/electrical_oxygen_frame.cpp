// Electrical and oxygen systems. The models are not in yet: the step changes
// nothing.
#include "flightmodel/model/frame_steps.h"

void ElectricalOxygenFrame() {}
