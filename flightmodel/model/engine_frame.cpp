// Engines, fuel system and the caution and warning panel. The models are not
// in yet: the step changes nothing.
#include "flightmodel/model/frame_steps.h"

void EngineFrame() {}
