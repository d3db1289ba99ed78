// "SimStart": the failure-state mirror starts over, the frame data, the
// client data and the traffic scan are requested, and an airborne start is
// handed to the flight model.
#include <algorithm>
#include <iterator>

#include "interface/prx_data_block.h"
#include "platform/text.h"
#include "systems/core/clientdata/client_data_records.h"
#include "systems/core/connection/dispatch_steps.h"
#include "systems/core/connection/simconnect_ids.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/registry/variable_registry.h"

namespace {

// The indicated airspeed the flight model starts from when the simulator reports none.
constexpr double kDefaultAirborneStartKt = 300.0;

// On the ground, or while the data block is absent, nothing is written and the block keeps what it
// held. In the air the speed is stored before initMode is set to 1.
void RequestAirborneStart() {
    if (text::SaturateInt32(ReadAVar(avar::SIM_ON_GROUND, unit::Bool)) != 0) return;
    PrxDataBlock* prx = PrxData();
    if (prx == nullptr) return;
    const double indicated = ReadAVar(avar::AIRSPEED_INDICATED, unit::Knots);
    // Exactly 0 takes the default: a reading of 0 becomes 300 knots, while 140 stays 140.
    prx->initAirspeedKt = indicated == 0.0 ? kDefaultAirborneStartKt : indicated;
    prx->initMode = 1.0;
}

}  // namespace

void OnSimStart() {
    using namespace simconnect;
    HANDLE sc = g_lifeCycle.simConnect;
    // SimStart can arrive more than once in a connection, so both arrays are zeroed each time,
    // ahead of the new requests.
    std::fill(std::begin(g_clientData.prxMirror), std::end(g_clientData.prxMirror), 0.0);
    std::fill(std::begin(g_clientData.areaFailureState), std::end(g_clientData.areaFailureState), 0.0);

    // Both requests deliver definition 0 and differ by id: OnObjectData copies the data out for
    // the simulation frame, but takes the visual one only as a tick for RunPausedVisualFrame.
    RequestDataOnSimObject(sc, scid::kRequestSimFrame, scid::kDefFrame, OBJECT_ID_USER, Period::SIM_FRAME);
    RequestDataOnSimObject(sc, scid::kRequestVisualFrame, scid::kDefFrame, OBJECT_ID_USER,
                           Period::VISUAL_FRAME);
    // With ON_SET, this flag limits the messages to writes that alter the data, so a client
    // repeating the same value causes none.
    const std::uint32_t onChange = CLIENT_DATA_REQUEST_FLAG_CHANGED;
    RequestClientData(sc, scid::kAreaSquawkBox, scid::kRequestSquawkFlag0, scid::kClientDefSquawkFlag0,
                      ClientDataPeriod::ON_SET, onChange);
    RequestClientData(sc, scid::kAreaSquawkBox, scid::kRequestSquawkFlag1, scid::kClientDefSquawkFlag1,
                      ClientDataPeriod::ON_SET, onChange);
    RequestClientData(sc, scid::kAreaQdrx, scid::kRequestQdrx, scid::kClientDefQdrx, ClientDataPeriod::ON_SET,
                      onChange);
    RequestClientData(sc, scid::kAreaPrxQdrx, scid::kRequestPrxQdrx, scid::kClientDefPrxQdrx,
                      ClientDataPeriod::ON_SET, onChange);
    // Covers the aircraft present now; later arrivals are asked for singly by OnObjectAddRemove
    // under the same request id, so both reach the same branch of OnObjectData.
    RequestDataOnSimObjectType(sc, scid::kRequestTraffic, scid::kDefTraffic, scid::kTrafficRadiusM,
                               SimObjectType::AIRCRAFT);

    RequestAirborneStart();
}
