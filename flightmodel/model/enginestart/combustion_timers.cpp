// The time each engine has burnt since light-off. The start logic is not in
// yet: the sub-step changes nothing.
#include "flightmodel/model/engines/engine_parts.h"

void RunCombustionTimers(const EngineFrameValues&) {}
