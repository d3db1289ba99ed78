// The fuel drawn from the tanks by the model's own fuel flow. The fuel
// system is not in yet: the sub-step changes nothing.
#include "flightmodel/model/engines/engine_parts.h"

void DrawFuelFromTanks(const EngineFrameValues&) {}
