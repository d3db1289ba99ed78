// The fuel flow of an engine that does not burn yet: with its run switch
// on, its fuel shutoff valve open and more than 7 gallons in its tank, the
// starting flow grows with the engine speed (150 to 350 pph up to 24 %) and
// falls with the airspeed.
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/fuel/fuel_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {
constexpr double kLeastTankPounds = 46.9;  // 7 gallons
}  // namespace

double StartFuelFlowPph(int engine) {
    const EngineState& e = g_engines[engine];
    if (!(e.runFlag > 0.0 && g_fuel.fuelShutoff[engine] > 0.0 &&
          g_fuel.tankPounds[engine] > kLeastTankPounds))
        return 0.0;
    return InterpolateLinear(g_airData.mach, 0.0, 0.2, 1.0, 0.57) *
           InterpolateLinear(e.engineSpeed, 0.0, 24.0, 150.0, 350.0) * e.runFlag;
}
