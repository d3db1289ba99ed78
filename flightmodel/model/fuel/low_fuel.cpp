// Low fuel: a tank below 250 lb for more than 7.5 s shows low fuel while AC
// power is available.
#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/fuel/fuel_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

void RunLowFuelTimers(const EngineFrameValues& f) {
    FuelSystemState& fuel = g_fuel;
    for (int i = 0; i < 2; ++i) {
        fuel.lowFuelTimer[i] =
            fuel.tankPounds[i] < 250.0 ? Clamp(fuel.lowFuelTimer[i] + f.dt, 0.0, 8.0) : 0.0;
        fuel.lowFuel[i] = fuel.lowFuelTimer[i] > 7.5 && g_electrical.acPowerAvailable > 0.0 ? 1.0 : 0.0;
    }
}
