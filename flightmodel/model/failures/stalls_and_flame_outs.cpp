// Compressor stalls, pop stalls and flame-outs. The malfunction logic is not
// in yet: the sub-step changes nothing.
#include "flightmodel/model/engines/engine_parts.h"

void RunStallsAndFlameOuts(const EngineFrameValues&) {}
