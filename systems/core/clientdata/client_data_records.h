// The module-wide record of the client-data exchange.
#pragma once

#include <cstdint>

// The failure-state exchange in its own order (not the data block's).
enum FailureSystem : int {
    kFsAirframe = 0,
    kFsHtail,
    kFsAil,
    kFsAb,
    kFsRud,
    kFsFlp,
    kFsLg,
    kFsPw,
    kFsHyd,
    kFsElec,
    kFsSas,
    kFailureSystems,
};

// Slots of "ORVANE_PRX_QDRX": 33 settings in (3 per system), then 11 states out.
constexpr int kFailureSettingSlots = 3 * kFailureSystems;
constexpr int kPrxQdrxSlots = kFailureSettingSlots + kFailureSystems;

// What the core keeps of its exchange with outside tools through client data.
struct ClientDataExchange {
    // A mirror of "ORVANE_PRX_QDRX", zeroed at "SimStart": slots 33 to 43
    // are the last-sent failure states of the 11 systems in exchange order.
    double prxMirror[kPrxQdrxSlots] = {};
    // The failure states as the area holds them: what the last delivery
    // showed or this module wrote since, so that a write is known to change
    // the area (and bring a delivery) or not. Zeroed at "SimStart" as well.
    double areaFailureState[kFailureSystems] = {};
    std::int32_t pendingFailureSystem = -1;  // exchange index, -1 when none
    // Deliveries still to come that this module's own writes caused: one
    // per write that changed the area, each ignored once.
    std::uint32_t pendingFailureEchoes = 0;
};

extern ClientDataExchange g_clientData;

// The last-sent failure state of system s (exchange order).
inline double& LastSentFailureState(int s) { return g_clientData.prxMirror[kFailureSettingSlots + s]; }
