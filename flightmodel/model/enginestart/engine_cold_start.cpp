// The cold-and-dark start check and the engines' start-up timer. The start
// logic is not in yet: the sub-step changes nothing.
#include "flightmodel/model/engines/engine_parts.h"

void CheckColdAndDarkStart(const EngineFrameValues&) {}
