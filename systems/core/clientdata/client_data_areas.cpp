// The client-data areas shared with outside programs: the pilot client's
// "SquawkBox Data" (not ours: only mapped), and the two areas this module
// creates for outside tools.
#include "systems/core/connection/connection_setup.h"
#include "systems/core/connection/simconnect_ids.h"
#include "systems/core/lifecycle/lifecycle_records.h"

namespace {

constexpr std::uint32_t kQdrxBytes = 48;
constexpr std::uint32_t kPrxQdrxBytes = 352;
// "ORVANE_PRX_QDRX": definitions 6 to 16 are the failure states out, one
// FLOAT64 each from offset 264.
constexpr std::uint32_t kFirstFailureStateDef = 6;
constexpr std::uint32_t kLastFailureStateDef = 16;
constexpr std::uint32_t kFailureStatesOffset = 264;

}  // namespace

void DefineSquawkBoxArea() {
    simconnect::HANDLE sc = g_lifeCycle.simConnect;
    simconnect::MapClientDataNameToID(sc, "SquawkBox Data", scid::kAreaSquawkBox);
    simconnect::AddToClientDataDefinition(sc, scid::kClientDefSquawkFlag0, 0, 1);
    simconnect::AddToClientDataDefinition(sc, scid::kClientDefSquawkFlag1, 1, 1);
    simconnect::AddToClientDataDefinition(sc, scid::kClientDefTransponder, 17, 1);
    simconnect::AddToClientDataDefinition(sc, scid::kClientDefIdent, 19, 1);
}

void DefineQdrxArea() {
    simconnect::HANDLE sc = g_lifeCycle.simConnect;
    simconnect::MapClientDataNameToID(sc, "ORVANE_QDRX", scid::kAreaQdrx);
    simconnect::CreateClientData(sc, scid::kAreaQdrx, kQdrxBytes, 0);
    simconnect::AddToClientDataDefinition(sc, scid::kClientDefQdrx, 0, kQdrxBytes);
}

void DefinePrxQdrxArea() {
    simconnect::HANDLE sc = g_lifeCycle.simConnect;
    simconnect::MapClientDataNameToID(sc, "ORVANE_PRX_QDRX", scid::kAreaPrxQdrx);
    simconnect::CreateClientData(sc, scid::kAreaPrxQdrx, kPrxQdrxBytes, 0);
    simconnect::AddToClientDataDefinition(sc, scid::kClientDefPrxQdrx, 0, kPrxQdrxBytes);
    for (std::uint32_t id = kFirstFailureStateDef; id <= kLastFailureStateDef; ++id)
        simconnect::AddToClientDataDefinition(sc, id, kFailureStatesOffset + 8 * (id - kFirstFailureStateDef),
                                              simconnect::CLIENTDATATYPE_FLOAT64);
}
