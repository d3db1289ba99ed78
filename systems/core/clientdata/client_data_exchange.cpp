#include "systems/core/clientdata/client_data_exchange.h"

// The areas are declared and requested; their contents are handled once
// the failure-state exchange and the IFF panel are in place.
void HandleClientData(const simconnect::RecvClientData&, std::uint32_t) {}

void ReportFailureStates() {}

void ReportTransponderState() {}
