// The response curve: the deflection beyond the null zone raised to a power
// that the response factor sets. It is not rescaled for the null zone, so
// full deflection gives (1 - null)^e of full travel.
#include "systems/core/controls/response_curve.h"

#include <cmath>

#include "systems/core/controls/axis_limits.h"

std::int32_t ApplyResponseCurve(std::int32_t data, double nullZone, double response) {
    const double x = data / kAxisFull;
    const double e = response > 0.0 ? 1.0 + 6.0 * response : 1.0 + 0.8 * response;
    const double m = std::fabs(x) > nullZone ? std::fabs(x) - nullZone : 0.0;
    double y = std::pow(m, e);
    if (x < 0.0) y = -y;
    return ClampAxis(std::trunc(y * kAxisFull));
}
