// The exchange with outside programs through client data: the deliveries
// of the four areas requested at "SimStart", the failure states mirrored
// into "ORVANE_PRX_QDRX" and the transponder state reported to the pilot
// client.
#pragma once

#include <cstdint>

#include "platform/simconnect.h"

// A CLIENT_DATA message; size is the message's whole size in bytes.
void HandleClientData(const simconnect::RecvClientData& message, std::uint32_t size);
// First step of the cockpit chain.
void ReportFailureStates();
// The transponder report to the pilot client, in the cockpit chain.
void ReportTransponderState();
