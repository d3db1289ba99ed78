// The exchange with outside programs through client data: the deliveries
// of the four areas requested at "SimStart", the failure states mirrored
// into "ORVANE_PRX_QDRX" and the transponder state and ident reported to
// the pilot client.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/simconnect.h"

// A CLIENT_DATA message; size is the message's whole size in bytes. A
// delivery shorter than its request's definition is ignored.
void HandleClientData(const simconnect::RecvClientData& message, std::uint32_t size);
// First step of the cockpit chain.
void ReportFailureStates();
// The transponder report to the pilot client, in the cockpit chain.
void ReportTransponderState();
// "SquawkBox Data" byte 17 (the transponder state) and byte 19 (the ident
// request), written for the IFF panel.
void WriteTransponderState(std::uint8_t state);
void WriteIdentRequest();

// The deliveries by request, on their payloads (exactly the definition's bytes).
void OnPilotClientFlag0(const std::uint8_t* byte0);
void OnPilotClientFlag1(const std::uint8_t* byte1);
void OnOutsideToolQdrx(const std::uint8_t* slots48);
void OnFailureSettings(const std::uint8_t* slots352);
