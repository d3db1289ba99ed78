// The three client-data areas on arbitrary bytes, as outside programs may
// write them: the first byte picks the delivery (the pilot client's byte 0
// or 1, "ORVANE_QDRX", "ORVANE_PRX_QDRX"), the rest is its payload of any
// length, and the flight model's failure states are bytes of the input too.
// Nothing crashes or reads past the message; a forced airspeed is a finite
// number of at least 0 kt, the flap lever at 0, 1 or 2, the NAV frequency in
// its band, and every named variable written is no NaN.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "interface/prx_data_block.h"
#include "interface/shared_state_block.h"
#include "platform/gauge.h"
#include "platform/simconnect.h"
#include "systems/cockpit/instruments/instrument_records.h"
#include "systems/cockpit/radios/iff_panel.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/cockpit/seat/camera_seat.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/clientdata/client_data_exchange.h"
#include "systems/core/clientdata/client_data_records.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/registry/variable_registry.h"

using fuzz_support::Check;

// The stand-in simulator and flight model.
LifeCycle g_lifeCycle{};
CameraSeatState g_cameraSeat{};
namespace {
PrxDataBlock g_block{};
SharedStateBlock g_shared{};
double g_flapLever = 0.0;
}  // namespace

namespace gauge {
void trigger_key_event(std::uint32_t eventId, std::uint32_t) { Check(eventId == 66079 || eventId == 66080); }
ID check_named_variable(const char* name) { return name != nullptr ? 1 : -1; }
void set_named_variable_value(ID, double value) { Check(!std::isnan(value)); }
}  // namespace gauge
namespace simconnect {
HRESULT SetClientData(HANDLE, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t unitSize,
                      const void* data) {
    Check(data != nullptr && (unitSize == 1 || unitSize == 8));
    return 0;
}
}  // namespace simconnect
void PlayControlSound(int slot) { Check(slot == 0 || slot == 107); }
void WriteLVar(lvar::Index index, double value) {
    Check(index == lvar::FLAP_LEVER);
    g_flapLever = value;
}
std::uint8_t TransponderStateValue(const IffPanelState&) { return kTransponderStandby; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static constexpr std::uint32_t kRequests[] = {3, 4, 5, 6};
    if (size < 1 + sizeof g_block.failureState) return 0;
    g_shared.prxData = &g_block;
    g_lifeCycle.sharedState = &g_shared;
    g_block.initAirspeedKt = -5.0;
    std::memcpy(g_block.failureState, data + 1, sizeof g_block.failureState);
    const std::uint8_t* payload = data + 1 + sizeof g_block.failureState;
    const std::size_t bytes = size - 1 - sizeof g_block.failureState;

    std::vector<std::uint8_t> message(simconnect::kSimObjectDataHeader + bytes);
    simconnect::RecvClientData header{};
    header.id = simconnect::RECV_ID_CLIENT_DATA;
    header.requestId = kRequests[data[0] % 4];
    std::memcpy(message.data(), &header, simconnect::kSimObjectDataHeader);
    if (bytes != 0) std::memcpy(message.data() + simconnect::kSimObjectDataHeader, payload, bytes);
    const auto& received = *reinterpret_cast<const simconnect::RecvClientData*>(message.data());
    HandleClientData(received, static_cast<std::uint32_t>(message.size()));
    ReportFailureStates();

    Check(g_block.initAirspeedKt == -5.0 ||
          (g_block.initAirspeedKt >= 0.0 && std::isfinite(g_block.initAirspeedKt)));
    Check(g_flapLever == 0.0 || g_flapLever == 1.0 || g_flapLever == 2.0);
    for (std::uint32_t f : g_navReceiver.frequency) Check(f >= 10800 && f <= 11795);
    Check(g_clientData.pendingFailureSystem >= -1 && g_clientData.pendingFailureSystem < kFailureSystems);
    return 0;
}
