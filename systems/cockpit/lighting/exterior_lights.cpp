#include "systems/cockpit/lighting/exterior_lights.h"

#include <cstdint>

#include "platform/gauge.h"
#include "systems/cockpit/lighting/lighting_records.h"
#include "systems/core/controls/input_commands.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr int kLandingTaxiCommand = 22;

constexpr std::uint32_t kToggleTaxiLights = 66240;
constexpr std::uint32_t kLandingLightsOn = 66059;
constexpr std::uint32_t kLandingLightsOff = 66060;
constexpr std::uint32_t kToggleRecognitionLights = 66377;
constexpr std::uint32_t kToggleNavLights = 66379;
constexpr std::uint32_t kToggleBeaconLights = 66239;
constexpr std::uint32_t kToggleLogoLights = 66376;

// Each light's state is read fresh, right before the event it may take.
bool On(avar::Index light) { return ReadAVar(light, unit::Bool) != 0.0; }

void Send(std::uint32_t event) { gauge::trigger_key_event(event, 0); }

// A light that has only a toggle event is toggled when it differs.
void ToggleTo(avar::Index light, bool on, std::uint32_t toggle) {
    if (On(light) != on) Send(toggle);
}

void SwitchLandingLight(bool on) {
    if (On(avar::LIGHT_LANDING) != on) Send(on ? kLandingLightsOn : kLandingLightsOff);
}

void LandingTaxiBinding() {
    const SwitchMove move = BoundSwitchMove(kLandingTaxiCommand);
    if (move == SwitchMove::None) return;
    std::uint8_t& taxiSwitch = g_exteriorLights.landingTaxiSwitch;
    const bool on = move == SwitchMove::Flip ? taxiSwitch == 0 : move == SwitchMove::On;
    taxiSwitch = on ? 1 : 0;
    WriteLVar(lvar::LANDTAXI_LT, taxiSwitch);
}

void SwitchAllOff() {
    ToggleTo(avar::LIGHT_TAXI, false, kToggleTaxiLights);
    SwitchLandingLight(false);
    ToggleTo(avar::LIGHT_RECOGNITION, false, kToggleRecognitionLights);
    ToggleTo(avar::LIGHT_NAV, false, kToggleNavLights);
    ToggleTo(avar::LIGHT_BEACON, false, kToggleBeaconLights);
}

// On the ground the landing/taxi switch lights the taxi light alone; in
// the air it lights both.
void FollowSwitches() {
    const ExteriorLightState& ext = g_exteriorLights;
    ToggleTo(avar::LIGHT_RECOGNITION, ext.positionSwitch == -1, kToggleRecognitionLights);
    ToggleTo(avar::LIGHT_NAV, ext.positionSwitch == 1, kToggleNavLights);
    ToggleTo(avar::LIGHT_BEACON, ext.beaconSwitch != 0, kToggleBeaconLights);
    const bool lit = ext.landingTaxiSwitch != 0;
    ToggleTo(avar::LIGHT_TAXI, lit, kToggleTaxiLights);
    SwitchLandingLight(lit && ReadAVar(avar::SIM_ON_GROUND, unit::Bool) == 0.0);
}

}  // namespace

// A light that the simulator's own commands switch is brought back in line
// within a frame.
void SyncExteriorLights() {
    const ExteriorLightState& ext = g_exteriorLights;
    LandingTaxiBinding();
    if (ext.power[0] == 0.0)
        SwitchAllOff();
    else
        FollowSwitches();
    ToggleTo(avar::LIGHT_LOGO, ext.power[1] != 0.0 && ext.formationSwitch != 0, kToggleLogoLights);
}
