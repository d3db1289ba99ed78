/*
 * Computes the magnetic variation as a great-circle bearing to a fixed pole, and from it the
 * magnetic heading. UpdateMagneticHeading reads the position and true heading as they stand, so
 * these must be set before it runs.
 */
#include "host/world/simmodules/magvar.h"

#include <cmath>

namespace simhost {
namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kPoleLatDeg = 80.65;
constexpr double kPoleLonDeg = -72.68;

double WrapRad(double a) {
    a = std::fmod(a, 2.0 * kPi);
    return a < 0.0 ? a + 2.0 * kPi : a;
}
}  // namespace

double MagneticVariationDeg(double latitudeDeg, double longitudeDeg) {
    // At the geographic poles every direction is south or north, so no bearing exists and the
    // variation is given as 0.
    if (!std::isfinite(latitudeDeg) || !std::isfinite(longitudeDeg) || std::fabs(latitudeDeg) >= 90.0) return 0.0;
    const double lat1 = latitudeDeg * kPi / 180.0;
    const double lat2 = kPoleLatDeg * kPi / 180.0;
    const double dLon = (kPoleLonDeg - longitudeDeg) * kPi / 180.0;
    const double y = std::sin(dLon) * std::cos(lat2);
    const double x = std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(dLon);
    // At the magnetic pole itself both parts vanish and the bearing has no meaning.
    if (std::fabs(x) < 1e-15 && std::fabs(y) < 1e-15) return 0.0;
    return std::atan2(y, x) * 180.0 / kPi;
}

void UpdateMagneticHeading(SimVars& vars, const WorldVars& ids) {
    const double var =
        MagneticVariationDeg(vars.Get(ids.latitude) * 180.0 / kPi, vars.Get(ids.longitude) * 180.0 / kPi) *
        kPi / 180.0;
    vars.Set(ids.magvar, 0, var);
    // A true heading of 5 degrees with 10 east gives -5, wrapped to 355.
    const double magnetic = WrapRad(vars.Get(ids.heading) - var);
    vars.Set(ids.headingMagnetic, 0, magnetic);
    vars.Set(ids.compass, 0, magnetic);
}

}  // namespace simhost
