// The add-on's entry in the simulator's Add-ons menu; its commands come
// back as events 49 to 55.
#include "systems/core/connection/connection_setup.h"
#include "systems/core/connection/simconnect_ids.h"
#include "systems/core/lifecycle/lifecycle_records.h"

namespace {

struct MenuCommand {
    const char* text;
    std::uint32_t id;
};

constexpr MenuCommand kSubItems[] = {
    {"Air Starter On/Off", 49},         {"Engine 1 Starter Selection", 50},
    {"Engine 2 Starter Selection", 51}, {"Reload Trim Slider Settings", 54},
    {"Set Afterburner Threshold", 55},
};

}  // namespace

void AddAddonMenu() {
    simconnect::HANDLE sc = g_lifeCycle.simConnect;
    simconnect::MenuAddItem(sc, "Orvane ZR-5B", scid::kMenuItem, 0);
    for (const MenuCommand& c : kSubItems) simconnect::MenuAddSubItem(sc, scid::kMenuItem, c.text, c.id, 0);
}
