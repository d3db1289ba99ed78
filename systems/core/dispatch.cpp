#include "systems/core/dispatch.h"

// Registered at module start; the messages are routed once the connection's
// declarations and the frame are in place.
void SimConnectDispatch(simconnect::Recv*, std::uint32_t, void*) {}
