// The engine, fuel and hydraulic gauges and the caution and warning panels.
// The caution panel is not in yet: the sub-step changes nothing.
#include "flightmodel/model/engines/engine_parts.h"

void RunGaugesAndCautionPanel(const EngineFrameValues&) {}
