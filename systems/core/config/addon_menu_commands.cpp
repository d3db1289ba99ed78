// The Add-ons menu commands: the air starter with its ground cart, the
// starter selection, the trim sliders and the afterburner detent.
#include "platform/text.h"
#include "systems/cockpit/panel/setup_panel_state.h"
#include "systems/core/config/config_files.h"
#include "systems/core/config/general_file.h"
#include "systems/core/controls/axis_limits.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/exports/export_records.h"
#include "systems/core/registry/variable_registry.h"

namespace {

enum MenuCommand : int {
    kAirStarter = 49,
    kEngine1Starter = 50,
    kEngine2Starter = 51,
    kReloadTrimSliders = 54,
    kSetAfterburnerThreshold = 55,
};

// The air starter needs the aircraft standing (or all but) on the ground.
constexpr double kMaxStandingSpeedKt = 5.0;

void ToggleAirStarter() {
    CustomInputState& state = g_customInput;
    const bool onGround = text::SaturateInt32(ReadAVar(avar::SIM_ON_GROUND, unit::Bool)) != 0;
    if (!onGround || !(ReadAVar(avar::GROUND_VELOCITY, unit::Knots) < kMaxStandingSpeedKt)) {
        state.airStarter = 0;
        return;
    }
    SetupPanelState& panel = g_setupPanel;
    if (panel.gpuH == 0 && panel.gpuP == 0) {
        panel.gpuH = 1;
        panel.chocks = 1;
    }
    state.airStarter = state.airStarter == 0 ? 1 : 0;
}

// The engine-1 lever's position becomes the detent, in memory at once and
// in the general file, which keeps its other fields. A file that cannot be
// written stays as it was.
void SetAfterburnerThreshold() {
    ControlInputs& inputs = g_controlInputs;
    inputs.afterburnerDetent = AxisPercent(inputs.throttle[0]);
    const GeneralFile general = ReadGeneralFile();
    WriteGeneralFile(general.readyToFly, inputs.afterburnerDetent, general.clockMode);
}

}  // namespace

void OnAddonMenuCommand(int eventId) {
    switch (eventId) {
        case kAirStarter:
            ToggleAirStarter();
            break;
        case kEngine1Starter:
            g_customInput.starterSelection = 1;
            break;
        case kEngine2Starter:
            g_customInput.starterSelection = 2;
            break;
        case kReloadTrimSliders:
            LoadMiscSettings();
            break;
        case kSetAfterburnerThreshold:
            SetAfterburnerThreshold();
            break;
        default:  // 52, 53 and 56 have no menu item
            break;
    }
}
