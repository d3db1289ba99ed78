// Health factors. The model is not in yet: the step changes nothing.
#include "flightmodel/model/frame_steps.h"

void CommandedFailureFrame() {}
