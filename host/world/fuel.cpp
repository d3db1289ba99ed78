#include "host/world/fuel.h"

namespace simhost {

void UpdateFuel(SimVars& vars) {
    static const char* const kTanks[] = {
        "FUEL TANK CENTER QUANTITY",    "FUEL TANK CENTER2 QUANTITY",   "FUEL TANK CENTER3 QUANTITY",
        "FUEL TANK LEFT MAIN QUANTITY", "FUEL TANK LEFT AUX QUANTITY",  "FUEL TANK LEFT TIP QUANTITY",
        "FUEL TANK RIGHT MAIN QUANTITY", "FUEL TANK RIGHT AUX QUANTITY", "FUEL TANK RIGHT TIP QUANTITY",
        "FUEL TANK EXTERNAL1 QUANTITY", "FUEL TANK EXTERNAL2 QUANTITY"};
    double gallons = 0.0;
    for (const char* tank : kTanks) gallons += vars.Get(tank);
    vars.Set("FUEL TOTAL QUANTITY WEIGHT", 0, gallons * kFuelPoundsPerGallon * 0.45359237);
}

}  // namespace simhost
