/*
 * Handles clicks on the exterior-light switches by changing the state in g_exteriorLights, copying
 * it to the cockpit variable and playing a sound. No light is switched here; SyncExteriorLights
 * reads the same state in its frame pass and sends the simulator events.
 */
#include "systems/cockpit/lighting/exterior_light_switches.h"

#include <cstdint>

#include "systems/cockpit/lighting/lighting_records.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/registry/variable_registry.h"

namespace {

void Toggle(std::uint8_t& exteriorSwitch, lvar::Index variable, int slot) {
    exteriorSwitch = exteriorSwitch != 0 ? 0 : 1;
    WriteLVar(variable, exteriorSwitch);
    PlayControlSound(slot);
}

// The position switch clicks only when it moves; its variable is written either way.
void StepPositionSwitch(int step) {
    std::int32_t& position = g_exteriorLights.positionSwitch;
    const std::int32_t moved = position + step;
    // The range is -1 to 1 without wrapping: from 1, a step up gives 2 and is dropped, so the
    // switch stays at 1.
    const bool moves = moved >= -1 && moved <= 1;
    if (moves) position = moved;
    WriteLVar(lvar::POS_LTS, position);
    if (moves) PlayControlSound(38);
}

}  // namespace

void FormationLightsSwitch() { Toggle(g_exteriorLights.formationSwitch, lvar::FORM_LTS, 36); }
void BeaconLightSwitch() { Toggle(g_exteriorLights.beaconSwitch, lvar::BCN_LTS, 37); }
void PositionLightsSwitchUp() { StepPositionSwitch(1); }
void PositionLightsSwitchDown() { StepPositionSwitch(-1); }
void LandingTaxiLightSwitch() { Toggle(g_exteriorLights.landingTaxiSwitch, lvar::LANDTAXI_LT, 48); }
