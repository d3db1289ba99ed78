// The simulator's flight-control events that the module intercepts: mapped
// to client events 8 to 47 and held in maskable groups of the highest
// maskable priority, so the simulator does not act on them. The axes stay
// unmasked when ZR5B_mod was not loaded at OPEN: then nothing else flies
// the aircraft and the simulator must apply them itself.
#include "systems/core/connection/connection_setup.h"
#include "systems/core/connection/simconnect_ids.h"
#include "systems/core/lifecycle/lifecycle_records.h"

namespace {

struct ControlEvent {
    std::uint32_t id;
    const char* simEvent;
};

constexpr ControlEvent kControlEvents[] = {
    {8, "AXIS_ELEVATOR_SET"},
    {9, "AXIS_AILERONS_SET"},
    {10, "AXIS_RUDDER_SET"},
    {11, "AXIS_THROTTLE_SET"},
    {12, "AXIS_THROTTLE1_SET"},
    {13, "AXIS_THROTTLE2_SET"},
    {14, "AXIS_THROTTLE3_SET"},
    {15, "AXIS_THROTTLE4_SET"},
    {16, "FLAPS_INCR"},
    {17, "FLAPS_DECR"},
    {18, "AXIS_FLAPS_SET"},
    {19, "FLAPS_UP"},
    {20, "FLAPS_DOWN"},
    {21, "FLAPS_1"},
    {22, "FLAPS_2"},
    {23, "FLAPS_3"},
    {24, "SPOILERS_TOGGLE"},
    {25, "SPOILERS_SET"},
    {26, "SPOILERS_ON"},
    {27, "SPOILERS_OFF"},
    {28, "ELEV_UP"},
    {29, "ELEV_DOWN"},
    {30, "AILERONS_LEFT"},
    {31, "AILERONS_RIGHT"},
    {32, "RUDDER_LEFT"},
    {33, "RUDDER_RIGHT"},
    {34, "CENTER_AILER_RUDDER"},
    {35, "THROTTLE_INCR"},
    {36, "THROTTLE_INCR_SMALL"},
    {37, "THROTTLE_DECR"},
    {38, "THROTTLE_FULL"},
    {39, "THROTTLE_CUT"},
    {42, "ALL_LIGHTS_TOGGLE"},
    {43, "BRAKES"},
    {44, "BRAKES_LEFT"},
    {45, "BRAKES_RIGHT"},
    {46, "AXIS_LEFT_BRAKE_SET"},
    {47, "AXIS_RIGHT_BRAKE_SET"},
};

}  // namespace

void MapFlightControlEvents() {
    simconnect::HANDLE sc = g_lifeCycle.simConnect;
    const bool flightModelLoaded = g_lifeCycle.flightModel.module != nullptr;
    for (const ControlEvent& e : kControlEvents) {
        simconnect::MapClientEventToSimEvent(sc, e.id, e.simEvent);
        const bool axis = e.id <= scid::kLastAxisEvent;
        const std::uint32_t group =
            e.id == scid::kAllLightsToggle ? scid::kGroupAllLights : scid::kGroupFlightControls;
        simconnect::AddClientEventToNotificationGroup(sc, group, e.id, !axis || flightModelLoaded);
    }
    simconnect::SetNotificationGroupPriority(sc, scid::kGroupFlightControls,
                                             simconnect::GROUP_PRIORITY_HIGHEST_MASKABLE);
    simconnect::SetNotificationGroupPriority(sc, scid::kGroupAllLights,
                                             simconnect::GROUP_PRIORITY_HIGHEST_MASKABLE);
}
