// The fuel flow of an engine that does not burn yet. The fuel system is not
// in yet: no engine draws fuel before it burns.
#include "flightmodel/model/engines/engine_parts.h"

double StartFuelFlowPph(int) { return 0.0; }
