/*
 * Adds the tanks up into the total fuel weight, and reads or draws down the fuel an engine can
 * burn. The quantities live in the simulation variables alone, so FeedGallons sees what the last
 * DrawFuel left. DrawFuel does not touch the total, which follows at the next UpdateFuel.
 */
#include "host/world/engines/fuel.h"

#include <algorithm>
#include <cmath>

#include "host/world/vars/world_vars.h"

namespace simhost {
namespace {

// Indexes of kFuelTankNames: left main, aux, tip; right main, aux, tip.
constexpr int kFeed[2][3] = {{3, 4, 5}, {6, 7, 8}};

// A tank's gallons; nonsense reads as empty.
double Gallons(const SimVars& vars, std::int32_t tank) {
    const double g = vars.Get(tank);
    return std::isfinite(g) && g > 0.0 ? g : 0.0;
}

bool FedEngine(int engine) { return engine == 1 || engine == 2; }

}  // namespace

const char* const kFuelTankNames[kFuelTanks] = {
    "FUEL TANK CENTER QUANTITY",     "FUEL TANK CENTER2 QUANTITY",   "FUEL TANK CENTER3 QUANTITY",
    "FUEL TANK LEFT MAIN QUANTITY",  "FUEL TANK LEFT AUX QUANTITY",  "FUEL TANK LEFT TIP QUANTITY",
    "FUEL TANK RIGHT MAIN QUANTITY", "FUEL TANK RIGHT AUX QUANTITY", "FUEL TANK RIGHT TIP QUANTITY",
    "FUEL TANK EXTERNAL1 QUANTITY",  "FUEL TANK EXTERNAL2 QUANTITY"};

void UpdateFuel(SimVars& vars, const WorldVars& ids) {
    double gallons = 0.0;
    for (int i = 0; i < kFuelTanks; ++i) gallons += vars.Get(ids.fuelTank[i]);
    // The last factor turns pounds into kilograms: 100 gallons are 670 lb, stored as about 303.9.
    vars.Set(ids.fuelTotalWeight, 0, gallons * kFuelPoundsPerGallon * 0.45359237);
}

double FeedGallons(const SimVars& vars, const WorldVars& ids, int engine) {
    if (!FedEngine(engine)) return 0.0;
    double gallons = 0.0;
    for (int t : kFeed[engine - 1]) gallons += Gallons(vars, ids.fuelTank[t]);
    return gallons;
}

void DrawFuel(SimVars& vars, const WorldVars& ids, int engine, double pounds) {
    // The negated comparison also turns away a NaN, which pounds <= 0.0 would let through.
    if (!FedEngine(engine) || !(pounds > 0.0)) return;
    double gallons = pounds / kFuelPoundsPerGallon;
    for (int t : kFeed[engine - 1]) {
        const double held = Gallons(vars, ids.fuelTank[t]);
        if (held <= 0.0) continue;
        // With 4 gallons in the main tank and 20 in the aux, a draw of 67 lb (10 gallons) leaves 0
        // and 14.
        const double taken = std::min(held, gallons);
        vars.Set(ids.fuelTank[t], 0, held - taken);
        gallons -= taken;
        if (gallons <= 0.0) return;
    }
}

}  // namespace simhost
