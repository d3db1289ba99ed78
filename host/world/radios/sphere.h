// Places on a spherical earth as unit vectors, for the radio stations'
// distances and bearings.
#pragma once

#include <cmath>

namespace simhost::sphere {

constexpr double kEarthRadiusM = 6371000.0;
constexpr double kMetresPerNm = 1852.0;
constexpr double kDegreesPerRadian = 57.29577951308232;

struct Unit {
    double x, y, z;  // x to (0, 0), y to (0, 90 E), z to the north pole
};

inline Unit At(double latRad, double lonRad) {
    return {std::cos(latRad) * std::cos(lonRad), std::cos(latRad) * std::sin(lonRad), std::sin(latRad)};
}

// The angle between two places, exact also for near and antipodal ones.
inline double AngleRad(const Unit& a, const Unit& b) {
    const double cx = a.y * b.z - a.z * b.y, cy = a.z * b.x - a.x * b.z, cz = a.x * b.y - a.y * b.x;
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), a.x * b.x + a.y * b.y + a.z * b.z);
}

// The initial bearing from (lat1, lon1) to (lat2, lon2), degrees 0 to below 360.
inline double BearingDeg(double lat1, double lon1, double lat2, double lon2) {
    const double dLon = lon2 - lon1;
    const double deg =
        std::atan2(std::sin(dLon) * std::cos(lat2),
                   std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(dLon)) *
        kDegreesPerRadian;
    return deg < 0.0 ? deg + 360.0 : deg;
}

// -180..180.
inline double Wrap180(double deg) {
    const double m = std::fmod(deg + 180.0, 360.0);
    return (m < 0.0 ? m + 360.0 : m) - 180.0;
}

inline double Wrap360(double deg) {
    const double m = std::fmod(deg, 360.0);
    return m < 0.0 ? m + 360.0 : m;
}

// The straight line between two places at their heights above the sphere (metres).
inline double SlantRangeM(const Unit& a, double heightA, const Unit& b, double heightB) {
    const double ra = kEarthRadiusM + heightA, rb = kEarthRadiusM + heightB;
    const double dx = a.x * ra - b.x * rb, dy = a.y * ra - b.y * rb, dz = a.z * ra - b.z * rb;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace simhost::sphere
