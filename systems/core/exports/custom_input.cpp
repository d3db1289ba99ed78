// CustomInput: the one channel through which the flight model reads the
// cockpit switches that are bound commands or latched cockpit events. The
// reads themselves advance the one-shot latches, the toggle latches and
// the last controller values seen.
#include "interface/sentinels.h"
#include "interface/sys_exports.h"
#include "systems/core/controls/input_commands.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/events/event_records.h"
#include "systems/core/exports/custom_input_steps.h"
#include "systems/core/exports/export_records.h"

namespace {

// Both commands are tested, the first one given first; the second wins.
double ThreeWay(int firstCommand, double firstValue, int secondCommand, double secondValue) {
    const bool first = IsInputCommandActive(firstCommand);
    const bool second = IsInputCommandActive(secondCommand);
    if (second) return secondValue;
    return first ? firstValue : 0.0;
}

// A one-shot latch reads 1.0 once.
double OneShot(std::int32_t& latch) {
    if (latch != 1) return 0.0;
    latch = 0;
    return 1.0;
}

// A latch read as it stands, then cleared.
double TakeLatch(std::int32_t& latch) {
    const double value = latch;
    latch = 0;
    return value;
}

}  // namespace

double CustomInput(int id, int value) {
    CustomEventLatches& latches = g_customEventLatches;
    CustomInputState& state = g_customInput;
    const bool writes = value != sentinel::kCustomInputReadOnly;
    switch (id) {
        case 0:
            return ThreeWay(2, 1.0, 3, -1.0);
        case 1:
            if (state.miscFlag != 0) return 0.0;
            return ThreeWay(5, 1.0, 4, -1.0);
        case 2:
            return SteeringInput();
        case 3:
            return 0.0;
        case 4:
            UpdateSpeedBrake();
            return g_controlInputs.speedbrake;
        case 5:
            return OneShot(latches.latch5);
        case 6:
            return OneShot(latches.latch6);
        case 7:
            FollowEngineFlagBinding(9, latches.engineFlag7);
            return latches.engineFlag7;
        case 8:
            FollowEngineFlagBinding(10, latches.engineFlag8);
            return latches.engineFlag8;
        case 9:
            return TakeLatch(latches.latch9);
        case 10:
            return TakeLatch(latches.latch10);
        case 11:
            return TakeLatch(latches.latch11);
        case 12:
            if (writes) state.airStarter = value;
            return state.airStarter;
        case 13:
            if (state.airStarter == 0) state.starterSelection = 0;
            if (writes) state.starterSelection = value;
            return state.starterSelection;
        default:
            return 0.0;
    }
}
