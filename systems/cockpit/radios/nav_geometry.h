// Great-circle geometry of the radios on a spherical earth: angles in
// radians unless a name says degrees, distances in nautical miles, heights
// in metres.
#pragma once

// The earth's radius for navigation (the single-precision value of 3437.7468).
inline constexpr double kEarthRadiusNm = 3437.746826171875;
inline constexpr double kMetresPerNm = 1852.0;

// The haversine central angle between two points.
double CentralAngleRad(double lat1, double lon1, double lat2, double lon2);
double GreatCircleDistanceNm(double lat1, double lon1, double lat2, double lon2);
// The straight line between two points at their altitudes (metres).
double SlantRangeNm(double lat1, double lon1, double alt1, double lat2, double lon2, double alt2);
// The initial great-circle bearing from point 1 to point 2: -pi to pi, or
// degrees 0 to below 360.
double InitialBearingRad(double lat1, double lon1, double lat2, double lon2);
double InitialBearingDeg(double lat1, double lon1, double lat2, double lon2);
