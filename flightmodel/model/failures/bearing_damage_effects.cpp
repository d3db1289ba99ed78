// The effects of bearing damage and pop stalls on engine speed and exhaust
// temperature. The malfunction logic is not in yet: the sub-step changes
// nothing.
#include "flightmodel/model/engines/engine_parts.h"

void RunBearingDamageEffects(const EngineFrameValues&) {}
