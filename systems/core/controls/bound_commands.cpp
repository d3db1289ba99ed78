// The bound commands that belong to no other component, and the small
// duties that run with them every call whether bound or not: the gear
// handle light, the helmet and the cabin altitude.
#include "interface/shared_state_block.h"
#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/panel/setup_panel_state.h"
#include "systems/cockpit/seat/camera_seat.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/controls/bound_command_steps.h"
#include "systems/core/controls/flight_control_events.h"
#include "systems/core/controls/input_bindings.h"
#include "systems/core/controls/input_commands.h"
#include "systems/core/events/event_records.h"
#include "systems/core/exports/export_records.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr int kFlapsUp = 11;
constexpr int kFlapsOne = 12;
constexpr int kFlapsDown = 13;
constexpr int kOneShot5 = 20;
constexpr int kOneShot6 = 21;
constexpr int kGroundCart = 24;
constexpr int kAirStarterEngine1 = 25;
constexpr int kAirStarterEngine2 = 26;
constexpr int kGearHandleLight = 48;

// With several triggered in one call, the lever is sent to 2, then 0, then 1, so the last request
// made is for position 1.
void FlapLeverCommands() {
    if (IsInputCommandTriggered(kFlapsDown)) MoveFlapLever(2.0);
    if (IsInputCommandTriggered(kFlapsUp)) MoveFlapLever(0.0);
    if (IsInputCommandTriggered(kFlapsOne)) MoveFlapLever(1.0);
}

// The latches are only set here, never cleared.
void OneShotButtons() {
    if (IsInputCommandTriggered(kOneShot5)) {
        g_customEventLatches.latch5 = 1;
        PlayControlSound(46);
        PlayControlSound(116);
    }
    if (IsInputCommandTriggered(kOneShot6)) {
        g_customEventLatches.latch6 = 1;
        PlayControlSound(47);
        PlayControlSound(117);
    }
}

// The ground cart comes with the chocks in and without the other cart; in
// the air there is none.
void GroundCart() {
    if (!IsInputCommandTriggered(kGroundCart)) return;
    SetupPanelState& panel = g_setupPanel;
    // In the air the command can only remove the cart, so a trigger there never toggles it on.
    if (ReadAVar(avar::SIM_ON_GROUND, unit::Bool) == 0.0) {
        panel.gpuH = 0;
        return;
    }
    // On the ground each trigger flips the cart. Switching it on clears gpuP and sets the chocks;
    // switching it off leaves both as they are.
    panel.gpuH = panel.gpuH != 0 ? 0 : 1;
    if (panel.gpuH == 1) {
        panel.gpuP = 0;
        panel.chocks = 1;
    }
}

// The engine 2 test runs second, so when both commands trigger in one call, starterSelection ends
// at 2. Nothing here resets airStarter to 0.
void AirStarter() {
    CustomInputState& state = g_customInput;
    if (IsInputCommandTriggered(kAirStarterEngine1)) {
        state.airStarter = 1;
        state.starterSelection = 1;
    }
    if (IsInputCommandTriggered(kAirStarterEngine2)) {
        state.airStarter = 1;
        state.starterSelection = 2;
    }
}

void GearHandleLight() {
    float& light = g_lightTable.values[kGearHandleLight];
    const bool lit = ReadLVar(lvar::GEAR_LT) != 0.0;
    // Compares lit with lit, not the values themselves, so UpdateLight runs only when the light
    // goes on or off; a stored 0.5 already counts as lit.
    if (lit == (light != 0.0f)) return;
    light = lit ? 1.0f : 0.0f;
    UpdateLight(kGearHandleLight);
}

}  // namespace

// RunPausedVisualFrame also calls this, with whole seconds of the process clock, so now can jump
// between two calls; UpdateCabinAltitude is the one step that receives it. The steps must run on
// every call, even with no command triggered: ProcessMouseButton releases a click on the call
// after the press, and ProcessTakeOffTrimButton writes TO_TRIM again for as long as its button is
// held.
void ProcessBoundCommands(double now) {
    FlapLeverCommands();
    OneShotButtons();
    GroundCart();
    AirStarter();
    GearHandleLight();
    WriteLVar(lvar::HELMET, EyeInRearSeat() ? 1.0 : 0.0);
    ProcessTakeOffTrimButton();
    UpdateCabinAltitude(now);
    ProcessMouseButton();
}
