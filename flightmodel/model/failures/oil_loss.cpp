// Oil leaks after an oil-system failure and oil starvation under negative g.
// The malfunction logic is not in yet: the sub-step changes nothing.
#include "flightmodel/model/engines/engine_parts.h"

void RunOilLoss(const EngineFrameValues&) {}
