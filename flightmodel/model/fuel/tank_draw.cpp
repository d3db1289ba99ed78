// The model's own fuel flow replaces the simulator's: the difference
// between the two is counted up per tank (through the crossfeed from the
// tank whose boost pump runs, or shared when both or neither run), and once
// per second of simulation time each tank is written back less what was
// counted since the previous write. The frame of the write and the one after
// it count nothing.
#include <cmath>

#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/fuel/fuel_parts.h"
#include "flightmodel/model/fuel/fuel_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {

void Distribute(FuelSystemState& fuel) {
    const double left = g_engines[0].fuelFlowPph - g_engines[0].simFuelFlowPph;
    const double right = g_engines[1].fuelFlowPph - g_engines[1].simFuelFlowPph;
    double* draw = fuel.tankDrawPph;
    const double* boost = fuel.boostPump;
    if (fuel.crossfeed == 0.0) {
        draw[0] = left;
        draw[1] = right;
    } else if ((boost[0] == 1.0 && boost[1] == 1.0) || (boost[0] == 0.0 && boost[1] == 0.0)) {
        draw[0] = draw[1] = left / 2.0 + right / 2.0;
    } else if (boost[0] == 1.0) {
        draw[0] = left + right;
        draw[1] = 0.0;
    } else if (boost[1] == 1.0) {
        draw[1] = left + right;
        draw[0] = 0.0;
    }
}

}  // namespace

void DrawFuelFromTanks(const EngineFrameValues& f) {
    FuelSystemState& fuel = g_fuel;
    Distribute(fuel);
    const double second = std::floor(g_simState.zuluTime);
    if (second != fuel.previousWholeSecond) {
        fuel.previousWholeSecond = second;
        for (int i = 0; i < 2; ++i) {
            CallSetFuelQuantitiesSC(
                kTankDefinition[i],
                Clamp((fuel.tankPounds[i] - fuel.burntPounds[i]) / kPoundsPerGallon, 0.0, 1000.0));
            fuel.restart[i] = 0.0;
        }
        return;
    }
    for (int i = 0; i < 2; ++i) {
        const double rate = fuel.tankDrawPph[i] / 3600.0;
        fuel.burntPounds[i] =
            ((fuel.previousBurnRate[i] + rate) * 0.5 * f.dt + fuel.burntPounds[i]) * fuel.restart[i];
        fuel.restart[i] = 1.0;
        fuel.previousBurnRate[i] = rate;
    }
}
