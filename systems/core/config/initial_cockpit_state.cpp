// The cockpit as the flight starts, once per load on the first flight-model
// frame: ready to fly (engines running, switches on) or cold (switch guards
// closed), the trim sliders, the flap lever where its bound command holds
// it, the altimeters, the gear lever, the lights and the ambient sound.
#include "interface/prx_data_block.h"
#include "interface/sys_exports.h"
#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/panel/setup_panel_state.h"
#include "systems/core/config/audio_config.h"
#include "systems/core/config/config_files.h"
#include "systems/core/config/config_folder.h"
#include "systems/core/config/config_records.h"
#include "systems/core/config/general_file.h"
#include "systems/core/controls/flight_control_events.h"
#include "systems/core/controls/input_commands.h"
#include "systems/core/events/event_records.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr lvar::Index kReadySwitches[] = {lvar::YAW_DAMP,  lvar::OXY_ON,    lvar::OXY_ON_R, lvar::MST_BATTERY,
                                          lvar::L_FUELCUT, lvar::R_FUELCUT, lvar::L_BOOST,  lvar::R_BOOST,
                                          lvar::L_GEN,     lvar::R_GEN};
constexpr lvar::Index kColdGuards[] = {lvar::L_FUELCUT_G, lvar::R_FUELCUT_G, lvar::L_BOOST_G,
                                       lvar::R_BOOST_G,   lvar::L_GEN_G,     lvar::R_GEN_G};

// The bound flap-lever commands: up, one, down.
constexpr int kFlapsUpCommand = 11;
constexpr int kFlapsOneCommand = 12;
constexpr int kFlapsDownCommand = 13;

constexpr double kStandardBaroInHg = 29.92;
constexpr int kCompassLight = 47;
constexpr int kGearHandleLight = 48;

void SetCockpitSwitches(bool readyToFly) {
    if (readyToFly) {
        g_customEventLatches.engineFlag7 = 1;
        g_customEventLatches.engineFlag8 = 1;
        for (lvar::Index v : kReadySwitches) WriteLVar(v, 1.0);
    } else {
        for (lvar::Index v : kColdGuards) WriteLVar(v, 1.0);
    }
}

void SetFlapLeverFromBindings() {
    if (IsInputCommandActive(kFlapsDownCommand)) WriteLVar(lvar::FLAP_LEVER, 2.0);
    if (IsInputCommandActive(kFlapsUpCommand)) MoveFlapLever(0.0);
    if (IsInputCommandActive(kFlapsOneCommand)) MoveFlapLever(1.0);
}

}  // namespace

void ApplyInitialCockpitState() {
    InitialCockpitState& initial = g_initialCockpit;
    if (initial.done) return;

    SetCockpitSwitches(ReadGeneralFile().readyToFly != 0);
    LoadMiscSettings();
    SetFlapLeverFromBindings();
    WriteLVar(lvar::ALT_BARO, kStandardBaroInHg);
    WriteLVar(lvar::ALT_BARO_R, kStandardBaroInHg);
    WriteLVar(lvar::GEAR_LEVER, ReadAVar(avar::GEAR_HANDLE_POSITION, unit::Bool));
    SetLightValue(kCompassLight, 0.0f);
    SetLightValue(kGearHandleLight, 0.0f);

    initial.done = true;
    g_setupPanel.fuelRead = 0;  // the flight model takes the fuel choice once
    UpdateAllLights();

    initial.ambientAttenuation = AmbientAttenuation(ReadAmbientPercent(ConfigFilePath(kAudioFileName)));
    if (PrxDataBlock* prx = PrxData()) prx->soundAttenuation = initial.ambientAttenuation;
}
