// The engine feed lines, which drain when the fuel is cut off. The fuel
// system is not in yet: the sub-step changes nothing.
#include "flightmodel/model/engines/engine_parts.h"

void RunFuelFeedLines(const EngineFrameValues&) {}
