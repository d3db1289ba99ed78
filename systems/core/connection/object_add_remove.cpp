// Objects entering and leaving the simulation: an added aircraft is asked
// for its type once (for the air-to-air TACAN), any added object makes the
// module send the panel-light and smoke states again, and a removed
// aircraft leaves the TACAN's contact list.
#include <algorithm>

#include "platform/gauge.h"
#include "platform/text.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/core/connection/dispatch_steps.h"
#include "systems/core/connection/simconnect_ids.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr std::uint32_t kPanelLightsOn = 66056;
constexpr std::uint32_t kPanelLightsOff = 66057;
constexpr std::uint32_t kSmokeOn = 66049;
constexpr std::uint32_t kSmokeOff = 66050;
constexpr std::int32_t kSmokeSystems = 15;

bool ReadsZero(avar::Index variable, std::int32_t index) {
    return text::SaturateInt32(ReadAVar(variable, unit::Bool, index)) == 0;
}

// Each test reads the variable again, so the second sees the first's effect.
void ResendLightState(avar::Index variable, std::int32_t index, std::uint32_t offEvent, std::uint32_t onEvent,
                      std::uint32_t value) {
    if (ReadsZero(variable, index)) gauge::trigger_key_event(offEvent, value);
    if (!ReadsZero(variable, index)) gauge::trigger_key_event(onEvent, value);
}

}  // namespace

void OnObjectAddRemove(const simconnect::RecvEventObjectAddRemove& event) {
    const bool aircraft = event.objectType == static_cast<std::uint32_t>(simconnect::SimObjectType::AIRCRAFT);
    const std::uint32_t objectId = event.data;
    if (event.eventId == scid::kEventObjectAdded) {
        if (aircraft)
            simconnect::RequestDataOnSimObject(g_lifeCycle.simConnect, scid::kRequestTraffic,
                                               scid::kDefTraffic, objectId, simconnect::Period::ONCE);
        ResendLightState(avar::LIGHT_PANEL, 0, kPanelLightsOff, kPanelLightsOn, 0);
        for (std::int32_t i = 1; i <= kSmokeSystems; ++i)
            ResendLightState(avar::SMOKE_ENABLE, i, kSmokeOff, kSmokeOn, static_cast<std::uint32_t>(i));
    } else if (event.eventId == scid::kEventObjectRemoved && aircraft) {
        std::erase_if(g_tacanContacts, [&](const TacanContact& c) { return c.objectId == objectId; });
    }
}
