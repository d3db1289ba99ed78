// What the fuel system's sub-steps share: the fuel's weight and the
// simulator's tank definitions.
#pragma once

inline constexpr double kPoundsPerGallon = 6.7;
inline constexpr int kTankDefinition[2] = {236, 239};  // FUEL TANK LEFT / RIGHT AUX QUANTITY, gallons
