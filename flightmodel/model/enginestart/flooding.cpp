// Fuel pooling in an engine that does not light, and the hot start. The
// start logic is not in yet: the sub-step changes nothing.
#include "flightmodel/model/engines/engine_parts.h"

void RunFlooding(const EngineFrameValues&) {}
