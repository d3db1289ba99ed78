// The user's response curve of the elevator and aileron axes.
#pragma once

#include <cstdint>

// The axis value shaped with a null zone (a fraction of full deflection)
// and a response factor (above 0 flatter near the centre, below 0
// steeper), within -16383..16383.
std::int32_t ApplyResponseCurve(std::int32_t data, double nullZone, double response);
