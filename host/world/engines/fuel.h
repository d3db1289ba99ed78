// The fuel tanks: the total fuel weight is the sum of every tank at
// 6.7 pounds per US gallon (the add-on writes the tank quantities). Each
// engine burns from the tanks of its own side, engine 1 from the left ones
// and engine 2 from the right ones, main, aux and tip in turn; the centre
// and external tanks feed no engine.
#pragma once

#include "host/world/vars/sim_vars.h"

namespace simhost {

constexpr double kFuelPoundsPerGallon = 6.7;
constexpr int kFuelTanks = 11;
// The tanks' quantity variables in the order of their data definitions.
extern const char* const kFuelTankNames[kFuelTanks];

struct WorldVars;
void UpdateFuel(SimVars& vars, const WorldVars& ids);
// The gallons in the tanks that feed engine 1 or 2 (0 for another engine).
double FeedGallons(const SimVars& vars, const WorldVars& ids, int engine);
// Takes the pounds out of the engine's tanks, as far as they hold them.
void DrawFuel(SimVars& vars, const WorldVars& ids, int engine, double pounds);

}  // namespace simhost
