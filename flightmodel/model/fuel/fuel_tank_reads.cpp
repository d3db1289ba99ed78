// The contents of the two tank groups, read each frame. The fuel system is
// not in yet: the sub-step changes nothing.
#include "flightmodel/model/engines/engine_parts.h"

void ReadTankQuantities(const EngineFrameValues&) {}
