/*
 * Publishes the total fuel weight from the tank quantities, read afresh at each call, so a changed
 * quantity counts from the next call on.
 */
#include "host/world/fuel.h"

#include "host/world/world_vars.h"

namespace simhost {

const char* const kFuelTankNames[kFuelTanks] = {
    "FUEL TANK CENTER QUANTITY",     "FUEL TANK CENTER2 QUANTITY",   "FUEL TANK CENTER3 QUANTITY",
    "FUEL TANK LEFT MAIN QUANTITY",  "FUEL TANK LEFT AUX QUANTITY",  "FUEL TANK LEFT TIP QUANTITY",
    "FUEL TANK RIGHT MAIN QUANTITY", "FUEL TANK RIGHT AUX QUANTITY", "FUEL TANK RIGHT TIP QUANTITY",
    "FUEL TANK EXTERNAL1 QUANTITY",  "FUEL TANK EXTERNAL2 QUANTITY"};

void UpdateFuel(SimVars& vars, const WorldVars& ids) {
    double gallons = 0.0;
    for (int i = 0; i < kFuelTanks; ++i) gallons += vars.Get(ids.fuelTank[i]);
    // Gallons to pounds to kilograms: 10 gallons are 67 lb, or about 30.39 kg.
    vars.Set(ids.fuelTotalWeight, 0, gallons * kFuelPoundsPerGallon * 0.45359237);
}

}  // namespace simhost
