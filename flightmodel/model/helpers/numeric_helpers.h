// Small numeric helpers shared by the flight model, engines, flight
// controls, air data and sound. Their bound tests are part of the results:
// Clamp tests the lower bound first (callers rely on it with reversed bounds).
// The three the equations of motion call hundreds of times a frame are
// inline.
#pragma once

// lo when lo > x, otherwise min(hi, x) as the standard library orders it
// (so a NaN x gives hi).
inline double Clamp(double x, double lo, double hi) {
    if (lo > x) return lo;
    return x < hi ? x : hi;
}

// 1.0 when x >= 0, otherwise -1.0 (also for NaN).
inline double Sign(double x) { return x >= 0.0 ? 1.0 : -1.0; }

// The line through (x0, y0) and (x1, y1) at x clamped to [x0, x1], anchored at the upper point.
inline double InterpolateLinear(double x, double x0, double x1, double y0, double y1) {
    const double xc = Clamp(x, x0, x1);
    return y1 + (y1 - y0) / (x1 - x0) * (xc - x1);
}

// The parabola with its vertex at (x0, y0) through (x1, y1), at x clamped as above;
// -999.0 when x0 == x1.
double InterpolateQuadratic(double x, double x0, double x1, double y0, double y1);
// Seconds of the zulu clock from then to now; back by more than half a day
// is the clock passing midnight, so it counts forward.
double ZuluSecondsSince(double now, double then);
