// The fuel load set from the loading panel. The fuel system is not in yet:
// the sub-step changes nothing.
#include "flightmodel/model/engines/engine_parts.h"

void ApplyFuelLoad(const EngineFrameValues&) {}
