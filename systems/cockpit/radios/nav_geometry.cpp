// The bearings use single-precision pi and its degree factor, as the
// radios' other numbers do. Rounding can carry the haversine's term or the
// slant range's square just outside its domain: both are clamped to it.
#include "systems/cockpit/radios/nav_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.1415927410125732;
constexpr double kTwoPi = 6.2831854820251465;
constexpr double kDegreeFactor = 0.01745329238474369;

}  // namespace

double CentralAngleRad(double lat1, double lon1, double lat2, double lon2) {
    const double sinLat = std::sin((lat2 - lat1) / 2.0);
    const double sinLon = std::sin((lon2 - lon1) / 2.0);
    const double a =
        std::clamp(sinLat * sinLat + std::cos(lat1) * std::cos(lat2) * sinLon * sinLon, 0.0, 1.0);
    return 2.0 * std::atan2(std::sqrt(a), std::sqrt(1.0 - a));
}

double GreatCircleDistanceNm(double lat1, double lon1, double lat2, double lon2) {
    return CentralAngleRad(lat1, lon1, lat2, lon2) * kEarthRadiusNm;
}

double SlantRangeNm(double lat1, double lon1, double alt1, double lat2, double lon2, double alt2) {
    const double r1 = alt1 / kMetresPerNm + kEarthRadiusNm;
    const double r2 = alt2 / kMetresPerNm + kEarthRadiusNm;
    const double c = CentralAngleRad(lat1, lon1, lat2, lon2);
    return std::sqrt(std::max(0.0, r1 * r1 + r2 * r2 - 2.0 * r1 * r2 * std::cos(c)));
}

double InitialBearingRad(double lat1, double lon1, double lat2, double lon2) {
    double dlon = lon2 - lon1;
    if (std::fabs(dlon) > kPi) dlon = dlon > 0.0 ? dlon - kTwoPi : dlon + kTwoPi;
    return std::atan2(std::sin(dlon) * std::cos(lat2),
                      std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(dlon));
}

double InitialBearingDeg(double lat1, double lon1, double lat2, double lon2) {
    return std::fmod(InitialBearingRad(lat1, lon1, lat2, lon2) / kDegreeFactor + 360.0, 360.0);
}
