// The contents of the two tank groups, read each frame (pounds at 6.7 lb
// per gallon), and the total fuel weight for the landing-gear damage model.
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/fuel/fuel_parts.h"
#include "flightmodel/model/fuel/fuel_records.h"

void ReadTankQuantities(const EngineFrameValues&) {
    FuelSystemState& fuel = g_fuel;
    fuel.tankPounds[0] = CallGetSimVarValue('A', "FUEL TANK LEFT AUX QUANTITY", "gallons") * kPoundsPerGallon;
    fuel.tankPounds[1] =
        CallGetSimVarValue('A', "FUEL TANK RIGHT AUX QUANTITY", "gallons") * kPoundsPerGallon;
    fuel.totalPounds = CallGetSimVarValue('A', "FUEL TOTAL QUANTITY WEIGHT", "pounds");
}
