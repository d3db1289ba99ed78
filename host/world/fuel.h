// The fuel tanks: the total fuel weight is the sum of every tank at
// 6.7 pounds per US gallon (the add-on writes the tank quantities).
#pragma once

#include "host/world/sim_vars.h"

namespace simhost {

constexpr double kFuelPoundsPerGallon = 6.7;
constexpr int kFuelTanks = 11;
// The tanks' quantity variables in the order of their data definitions.
extern const char* const kFuelTankNames[kFuelTanks];

struct WorldVars;
void UpdateFuel(SimVars& vars, const WorldVars& ids);

}  // namespace simhost
