// Each frame the flight model's failure states go into "ORVANE_PRX_QDRX"
// when they change, and a failure that an outside tool asked for (by
// giving a system's failure time) becomes the failure model's request on
// that system's field of the data block. Each write that changes the area
// counts one delivery to come, which is then taken for the echo it is.
#include <cstring>

#include "interface/sentinels.h"
#include "systems/core/clientdata/client_data_exchange.h"
#include "systems/core/clientdata/failure_exchange_order.h"
#include "systems/core/connection/simconnect_ids.h"
#include "systems/core/lifecycle/lifecycle_records.h"

namespace {

constexpr std::uint32_t kFirstFailureStateDef = 6;

void SendFailureState(int s, double state) {
    ClientDataExchange& x = g_clientData;
    if (std::memcmp(&x.areaFailureState[s], &state, sizeof state) != 0) {
        x.areaFailureState[s] = state;
        ++x.pendingFailureEchoes;
    }
    simconnect::SetClientData(g_lifeCycle.simConnect, scid::kAreaPrxQdrx,
                              kFirstFailureStateDef + static_cast<std::uint32_t>(s), 0, 0, sizeof state,
                              &state);
}

}  // namespace

void ReportFailureStates() {
    PrxDataBlock* prx = PrxData();
    if (prx == nullptr) return;
    ClientDataExchange& x = g_clientData;
    for (int s = 0; s < kFailureSystems; ++s) {
        double& F = prx->failureState[kBlockSlotOf[s]];
        double& S = LastSentFailureState(s);
        std::int32_t& C = x.pendingFailureSystem;
        if (S == F) {
            if (C == s) S = -1.0;
        } else if (C == s || (S == -1.0 && F == 0.0)) {
            F = sentinel::kFailureRequest;
            C = -1;
            if (s != kFsAirframe) S = -1.0;
        } else {
            S = F;
            SendFailureState(s, S);
            if (C == s) S = -1.0;
        }
    }
}
