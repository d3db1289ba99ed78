// The connection's dispatch procedure: every SimConnect message of the
// systems module arrives here, on the simulator's thread.
#pragma once

#include <cstdint>

#include "platform/simconnect.h"

void SimConnectDispatch(simconnect::Recv* data, std::uint32_t cbData, void* context);
