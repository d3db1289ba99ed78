// The fuel load from the loading panel, applied once after each change: a
// full load is 286 gallons left and 297 right, an empty one still leaves 7
// and 8 gallons. The loaded contents are what the tank bookkeeping goes on
// from, so a load in the frame in which the tanks are written is kept.
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/fuel/fuel_parts.h"
#include "flightmodel/model/fuel/fuel_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {
constexpr double kFullGallons[2] = {286.0, 297.0};
constexpr double kLeastGallons[2] = {7.0, 8.0};
}  // namespace

void ApplyFuelLoad(const EngineFrameValues&) {
    FuelSystemState& fuel = g_fuel;
    CallSetLVarValue("FUELSLIDER", "enum", static_cast<double>(CallFuelSlider()));
    const double value = CallGetSimVarValue('L', "FUELSLIDER", "enum");
    if (!(value >= 0.0)) return;
    fuel.fuelFraction = Clamp(value, 0.0, 100.0) / 100.0;
    CallSetLVarValue("FUEL_DMD", "enum", fuel.fuelFraction);
    for (int i = 0; i < 2; ++i) {
        const double gallons = Clamp(fuel.fuelFraction * kFullGallons[i], kLeastGallons[i], 1000.0);
        CallSetFuelQuantitiesSC(kTankDefinition[i], gallons);
        fuel.tankPounds[i] = gallons * kPoundsPerGallon;
        fuel.burntPounds[i] = 0.0;
    }
}
