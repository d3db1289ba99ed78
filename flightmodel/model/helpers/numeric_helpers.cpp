/*
 * Curve and clock arithmetic that keeps no state.
 */
#include "flightmodel/model/helpers/numeric_helpers.h"

#include <cmath>

double InterpolateQuadratic(double x, double x0, double x1, double y0, double y1) {
    const double span = x1 - x0;
    // Negated so a NaN span also returns here.
    if (!(std::fabs(span) > 0.0)) return -999.0;
    const double xc = Clamp(x, x0, x1);
    return y0 + (y1 - y0) / (span * span) * ((xc - x0) * (xc - x0));
}

double ZuluSecondsSince(double now, double then) {
    constexpr double kDayS = 86400.0;
    const double elapsed = now - then;
    // From 86390 to 10 the difference is -86380, which becomes 20 s.
    return elapsed < -kDayS / 2.0 ? elapsed + kDayS : elapsed;
}
