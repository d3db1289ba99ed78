// Pilot advisories. The model is not in yet: the step changes nothing.
#include "flightmodel/model/frame/frame_steps.h"

void AdvisoryFrame() {}
