// The travel of every control axis: -16383 to 16383.
#pragma once

#include <cstdint>

inline constexpr double kAxisFull = 16383.0;
inline constexpr std::int32_t kAxisMin = -16383;
inline constexpr std::int32_t kAxisMax = 16383;

// Within the travel: a value beyond it (an outside client may send any
// 32-bit number, and a steep curve overshoots) stops at its end, and one
// that is no number centres.
inline std::int32_t ClampAxis(double value) {
    if (value != value) return 0;
    if (value < kAxisMin) return kAxisMin;
    if (value > kAxisMax) return kAxisMax;
    return static_cast<std::int32_t>(value);
}

// An axis as percent of its travel: 0 at -16383, 100 at 16383.
inline double AxisPercent(std::int32_t axis) { return (static_cast<double>(axis) + kAxisFull) / 327.66; }
