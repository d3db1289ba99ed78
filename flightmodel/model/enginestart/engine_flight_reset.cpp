// The engines' reset at the first frame of a flight. The start logic is not
// in yet: the sub-step changes nothing.
#include "flightmodel/model/engines/engine_parts.h"

void ResetAtFlightStart(const EngineFrameValues&) {}
