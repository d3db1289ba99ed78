// EVENT messages: the system events and the all-lights toggle by id, then
// the "Tab" gate, the menu commands, the bound keys and the flight
// controls by their ids and groups.
#include "systems/core/config/config_files.h"
#include "systems/core/connection/dispatch_steps.h"
#include "systems/core/connection/simconnect_ids.h"
#include "systems/core/controls/flight_control_events.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/lifecycle/lifecycle_records.h"

namespace {

// The keyboard command held flags; an id outside the 29 commands is ignored.
void SetCommandHeld(std::uint32_t eventId, std::uint32_t base, std::uint8_t held) {
    if (eventId < base || eventId - base >= static_cast<std::uint32_t>(kBoundCommands)) return;
    g_keyCommands.held[eventId - base] = held;
}

}  // namespace

void OnEvent(const simconnect::RecvEvent& event) {
    const std::uint32_t id = event.eventId;
    switch (id) {
        case scid::kEventSimStart:
            OnSimStart();
            break;
        case scid::kEventPause:
            OnPause(event.data != 0);
            break;
        case scid::kEventSound:
            OnSound(event.data);
            break;
        case scid::kAllLightsToggle:
            ToggleAllCockpitLights();
            break;
        default:
            break;
    }

    const std::uint32_t group = event.groupId;
    if (group == scid::kGroupTab) {
        const simconnect::State state = id == scid::kTabDown ? simconnect::State::ON : simconnect::State::OFF;
        simconnect::SetInputGroupState(g_lifeCycle.simConnect, scid::kInputKeys,
                                       static_cast<std::uint32_t>(state));
    }
    if (id >= scid::kFirstMenuCommand && id <= scid::kLastMenuCommand)
        OnAddonMenuCommand(static_cast<int>(id));
    if (group == scid::kGroupCommandDown) SetCommandHeld(id, scid::kCommandDownBase, 1);
    if (group == scid::kGroupCommandUp) SetCommandHeld(id, scid::kCommandUpBase, 0);
    if (group == scid::kGroupFlightControls)
        OnFlightControlEvent(static_cast<int>(id), static_cast<std::int32_t>(event.data));
}
