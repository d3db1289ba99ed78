// The start buttons, fuel shutoff switches, crossfeed, boost pumps and
// ground carts. The fuel system and the start logic are not in yet: the
// sub-step changes nothing.
#include "flightmodel/model/engines/engine_parts.h"

void ReadFuelAndStartSwitches(const EngineFrameValues&) {}
