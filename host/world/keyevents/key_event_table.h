// The simulator's key events by id and name. Ids start at 65536; the events
// the add-on only ever names (the client events it maps through SimConnect)
// and the engine starters carry ids of the host's own from 70144 up.
#pragma once

#include <cstdint>
#include <string_view>

namespace simhost {

struct KeyEventDef {
    std::uint32_t id;
    const char* name;
};

namespace key_events {
// Null when unknown.
const KeyEventDef* FindById(std::uint32_t id);
const KeyEventDef* FindByName(std::string_view name);  // without regard to case
const KeyEventDef* Entries();
std::size_t Count();

// Ids the host acts on.
enum Id : std::uint32_t {
    GEAR_TOGGLE = 65570,
    BAROMETRIC = 65584,
    VOR1_OBI_DEC = 65662,
    VOR1_OBI_INC = 65663,
    GEAR_SET = 65700,
    NAV2_RADIO_SET = 65709,
    XPNDR_SET = 65715,
    PARKING_BRAKES = 65752,
    GEAR_PUMP = 65852,
    HEADING_BUG_INC = 65879,
    HEADING_BUG_DEC = 65880,
    FUEL_SELECTOR_SET = 65962,
    SMOKE_ON = 66049,
    SMOKE_OFF = 66050,
    PANEL_LIGHTS_ON = 66056,
    PANEL_LIGHTS_OFF = 66057,
    LANDING_LIGHTS_ON = 66059,
    LANDING_LIGHTS_OFF = 66060,
    GEAR_UP = 66079,
    GEAR_DOWN = 66080,
    TOGGLE_BEACON_LIGHTS = 66239,
    TOGGLE_TAXI_LIGHTS = 66240,
    TOGGLE_LOGO_LIGHTS = 66376,
    TOGGLE_RECOGNITION_LIGHTS = 66377,
    TOGGLE_NAV_LIGHTS = 66379,
    COM2_STBY_RADIO_SET = 66443,
    COM_RECEIVE_ALL_SET = 66466,
    FUEL_SELECTOR_2_SET = 66523,
    GEAR_EMERGENCY_HANDLE_TOGGLE = 66726,
    COM_RADIO_SET_HZ = 67361,
    // The client events (host ids).
    AXIS_ELEVATOR_SET = 70144,
    AXIS_AILERONS_SET,
    AXIS_RUDDER_SET,
    AXIS_THROTTLE_SET,
    AXIS_THROTTLE1_SET,
    AXIS_THROTTLE2_SET,
    AXIS_THROTTLE3_SET,
    AXIS_THROTTLE4_SET,
    FLAPS_INCR,
    FLAPS_DECR,
    AXIS_FLAPS_SET,
    FLAPS_UP,
    FLAPS_DOWN,
    FLAPS_1,
    FLAPS_2,
    FLAPS_3,
    SPOILERS_TOGGLE,
    SPOILERS_SET,
    SPOILERS_ON,
    SPOILERS_OFF,
    ELEV_UP,
    ELEV_DOWN,
    AILERONS_LEFT,
    AILERONS_RIGHT,
    RUDDER_LEFT,
    RUDDER_RIGHT,
    CENTER_AILER_RUDDER,
    THROTTLE_INCR,
    THROTTLE_INCR_SMALL,
    THROTTLE_DECR,
    THROTTLE_FULL,
    THROTTLE_CUT,
    ALL_LIGHTS_TOGGLE,
    BRAKES,
    BRAKES_LEFT,
    BRAKES_RIGHT,
    AXIS_LEFT_BRAKE_SET,
    AXIS_RIGHT_BRAKE_SET,
    // The engine starters (host ids).
    TOGGLE_STARTER1,
    TOGGLE_STARTER2,
};
}  // namespace key_events

}  // namespace simhost
