// The ground air start, the start sequence and light-off. The start logic is
// not in yet: the sub-step changes nothing.
#include "flightmodel/model/engines/engine_parts.h"

void RunStartSequence(const EngineFrameValues&) {}
