// FuelSlider: the set-up panel's fuel choice, handed to the flight model
// once after each change and -100.0 in between.
#include "interface/sentinels.h"
#include "interface/sys_exports.h"
#include "systems/cockpit/panel/setup_panel_state.h"

float FuelSlider() {
    SetupPanelState& panel = g_setupPanel;
    if (panel.fuelRead != 0) return sentinel::kNoNewFuelValue;
    panel.fuelRead = 1;
    return panel.fuelPercent;
}
