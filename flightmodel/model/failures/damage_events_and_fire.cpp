// Engine damage events and engine fires. The malfunction logic is not in
// yet: the sub-step changes nothing.
#include "flightmodel/model/engines/engine_parts.h"

void RunDamageEventsAndFire(const EngineFrameValues&) {}
