// Frame times: frame n runs at time n x dt, computed as n / rate so that a
// time written in the scenario (1.0, 0.3) meets its frame exactly. The
// comparisons allow a billionth of a frame for times the runner computes
// itself (k x every).
#pragma once

#include <cstdint>

namespace simhost::scenario {

inline double FrameTime(std::uint64_t frame, double rate) { return static_cast<double>(frame) / rate; }

inline bool AtOrAfter(double frameTime, double t, double rate) { return frameTime >= t - 1e-9 / rate; }
inline bool AtOrBefore(double frameTime, double t, double rate) { return frameTime <= t + 1e-9 / rate; }

}  // namespace simhost::scenario
