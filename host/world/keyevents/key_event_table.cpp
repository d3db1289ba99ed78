/*
 * Holds the fixed table of key events and answers lookups by id or by name from it. Both lookups
 * return a pointer into the one static table, so results stay valid for the whole run and nothing
 * needs freeing. The id search halves the table and depends on its ascending order, while the name
 * search walks it from the start. Ids here must agree with the Id enum in the header, whose values
 * from 70144 on count up by one.
 */
#include "host/world/keyevents/key_event_table.h"

#include "host/world/vars/ascii.h"

namespace simhost::key_events {
namespace {

// Sorted by id. Events the add-on sends whose meaning the simulator keeps to
// itself are listed by id alone (the run records them without a name).
constexpr KeyEventDef kEntries[] = {
    {65570, "GEAR_TOGGLE"},
    {65584, "BAROMETRIC"},
    {65662, "VOR1_OBI_DEC"},
    {65663, "VOR1_OBI_INC"},
    {65700, "GEAR_SET"},
    {65709, "NAV2_RADIO_SET"},
    {65715, "XPNDR_SET"},
    {65752, "PARKING_BRAKES"},
    {65852, "GEAR_PUMP"},
    {65879, "HEADING_BUG_INC"},
    {65880, "HEADING_BUG_DEC"},
    {65962, "FUEL_SELECTOR_SET"},
    {66049, "SMOKE_ON"},
    {66050, "SMOKE_OFF"},
    {66056, "PANEL_LIGHTS_ON"},
    {66057, "PANEL_LIGHTS_OFF"},
    {66059, "LANDING_LIGHTS_ON"},
    {66060, "LANDING_LIGHTS_OFF"},
    {66079, "GEAR_UP"},
    {66080, "GEAR_DOWN"},
    {66239, "TOGGLE_BEACON_LIGHTS"},
    {66240, "TOGGLE_TAXI_LIGHTS"},
    {66376, "TOGGLE_LOGO_LIGHTS"},
    {66377, "TOGGLE_RECOGNITION_LIGHTS"},
    {66379, "TOGGLE_NAV_LIGHTS"},
    {66443, "COM2_STBY_RADIO_SET"},
    {66463, nullptr},
    {66466, "COM_RECEIVE_ALL_SET"},
    {66523, "FUEL_SELECTOR_2_SET"},
    {66726, "GEAR_EMERGENCY_HANDLE_TOGGLE"},
    {67361, "COM_RADIO_SET_HZ"},
    {67362, nullptr},
    {70144, "AXIS_ELEVATOR_SET"},
    {70145, "AXIS_AILERONS_SET"},
    {70146, "AXIS_RUDDER_SET"},
    {70147, "AXIS_THROTTLE_SET"},
    {70148, "AXIS_THROTTLE1_SET"},
    {70149, "AXIS_THROTTLE2_SET"},
    {70150, "AXIS_THROTTLE3_SET"},
    {70151, "AXIS_THROTTLE4_SET"},
    {70152, "FLAPS_INCR"},
    {70153, "FLAPS_DECR"},
    {70154, "AXIS_FLAPS_SET"},
    {70155, "FLAPS_UP"},
    {70156, "FLAPS_DOWN"},
    {70157, "FLAPS_1"},
    {70158, "FLAPS_2"},
    {70159, "FLAPS_3"},
    {70160, "SPOILERS_TOGGLE"},
    {70161, "SPOILERS_SET"},
    {70162, "SPOILERS_ON"},
    {70163, "SPOILERS_OFF"},
    {70164, "ELEV_UP"},
    {70165, "ELEV_DOWN"},
    {70166, "AILERONS_LEFT"},
    {70167, "AILERONS_RIGHT"},
    {70168, "RUDDER_LEFT"},
    {70169, "RUDDER_RIGHT"},
    {70170, "CENTER_AILER_RUDDER"},
    {70171, "THROTTLE_INCR"},
    {70172, "THROTTLE_INCR_SMALL"},
    {70173, "THROTTLE_DECR"},
    {70174, "THROTTLE_FULL"},
    {70175, "THROTTLE_CUT"},
    {70176, "ALL_LIGHTS_TOGGLE"},
    {70177, "BRAKES"},
    {70178, "BRAKES_LEFT"},
    {70179, "BRAKES_RIGHT"},
    {70180, "AXIS_LEFT_BRAKE_SET"},
    {70181, "AXIS_RIGHT_BRAKE_SET"},
    {70182, "TOGGLE_STARTER1"},
    {70183, "TOGGLE_STARTER2"},
};
constexpr std::size_t kCount = sizeof kEntries / sizeof kEntries[0];

}  // namespace

// Finds the first entry whose id is not below the wanted one, then checks that it is an exact
// match. For 65571 the search ends at index 1, which holds 65584, so the result is null.
const KeyEventDef* FindById(std::uint32_t id) {
    std::size_t lo = 0, hi = kCount;
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (kEntries[mid].id < id) lo = mid + 1;
        else hi = mid;
    }
    // An id above the last entry leaves lo equal to kCount, so the bound must be tested before the
    // entry is read.
    return (lo < kCount && kEntries[lo].id == id) ? &kEntries[lo] : nullptr;
}

// Entries without a name are skipped before the comparison, so an event listed by id alone can be
// found only through FindById.
const KeyEventDef* FindByName(std::string_view name) {
    for (const KeyEventDef& e : kEntries)
        if (e.name != nullptr && EqualsNoCase(e.name, name)) return &e;
    return nullptr;
}

const KeyEventDef* Entries() { return kEntries; }
std::size_t Count() { return kCount; }

}  // namespace simhost::key_events
