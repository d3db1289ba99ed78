// Module start: the ready-to-fly flag and the afterburner detent from the
// general file, then the control response from axis.cfg.
#include "systems/core/config/axis_config.h"
#include "systems/core/config/config_files.h"
#include "systems/core/config/config_folder.h"
#include "systems/core/config/general_file.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/events/event_records.h"

namespace {

// A detent below kMinDetent (or none a number can give) leaves too little
// dry range, one above kMaxDetent none at all (only a damaged file holds
// one: the menu writes 0 to 100); the lever then takes the usual one.
constexpr double kMinDetent = 20.0;
constexpr double kMaxDetent = 100.0;
constexpr double kUsualDetent = 70.0;

}  // namespace

void LoadAxisConfig() {
    ControlInputs& inputs = g_controlInputs;
    const GeneralFile general = ReadGeneralFile();
    if (general.hasDetent) inputs.afterburnerDetent = general.detent;
    if (!(inputs.afterburnerDetent >= kMinDetent && inputs.afterburnerDetent <= kMaxDetent))
        inputs.afterburnerDetent = kUsualDetent;

    if (general.readyToFly != 0) {
        g_customEventLatches.engineFlag7 = 1;
        g_customEventLatches.engineFlag8 = 1;
    } else {
        inputs.speedbrake = 1;
    }

    ReadAxisConfig(ConfigFilePath(kAxisFileName), inputs);
}
