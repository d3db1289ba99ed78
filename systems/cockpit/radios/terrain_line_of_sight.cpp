/*
 * Decides reception by walking the great circle from both ends at once. The central angle and the
 * two bearings are worked out once; each step then places points near the ends and around the
 * middle, gives each its path radius and asks the simulator for the ground there. The first point
 * that blocks ends the search, so a clear path costs the full set of queries.
 */
#include "systems/cockpit/radios/terrain_line_of_sight.h"

#include <algorithm>
#include <cmath>

#include "systems/cockpit/radios/nav_geometry.h"
#include "systems/core/lifecycle/lifecycle_records.h"

namespace {

constexpr double kEarthRadiusM = 6366707.1220703125;
constexpr int kSteps = 50;
constexpr double kStepFraction = 1.0 / 1000.0;
constexpr std::int32_t kGroundQuery = 0;

struct Point {
    double latitude;
    double longitude;
};

// The point at angular distance d along bearing b from p.
Point Along(const Point& p, double b, double d) {
    // Rounding can push the sine just past 1 near a pole, where asin would return NaN.
    const double sinLat = std::clamp(
        std::sin(p.latitude) * std::cos(d) + std::cos(p.latitude) * std::sin(d) * std::cos(b), -1.0, 1.0);
    const double lat = std::asin(sinLat);
    const double lon = p.longitude + std::atan2(std::sin(b) * std::sin(d) * std::cos(p.latitude),
                                                std::cos(d) - std::sin(p.latitude) * sinLat);
    return {lat, lon};
}

// The ground at the point rises above the path's radius; false without terrain data.
bool Blocks(simfn::TerrainGetGroundElevationFn ground, const Point& p, double pathRadius) {
    std::int32_t surface = 0;
    double elevation = 0.0;
    if (ground(p.latitude, p.longitude, kGroundQuery, &surface, &elevation, nullptr, nullptr, nullptr) == 0.0)
        return false;
    return elevation + kEarthRadiusM > pathRadius;
}

}  // namespace

void TerrainLineOfSight(TerrainSightResult& result, double stationLatitude, double stationLongitude,
                        double stationElevation, double aircraftLatitude, double aircraftLongitude,
                        double aircraftAltitude) {
    // Set before the null check, so the station counts as received when there is no terrain
    // function to ask.
    result.received = 1;
    const simfn::TerrainGetGroundElevationFn ground = g_lifeCycle.simulator.terrain_get_ground_elevation;
    if (ground == nullptr) return;
    const Point station{stationLatitude, stationLongitude};
    const Point aircraft{aircraftLatitude, aircraftLongitude};
    const double r1 = stationElevation + kEarthRadiusM;
    const double r2 = aircraftAltitude + kEarthRadiusM;
    const double a = CentralAngleRad(stationLatitude, stationLongitude, aircraftLatitude, aircraftLongitude);
    const double b12 =
        InitialBearingRad(stationLatitude, stationLongitude, aircraftLatitude, aircraftLongitude);
    // The bearing changes along a great circle, so the walk back from the aircraft needs its own
    // and cannot use b12 turned by 180 degrees.
    const double b21 =
        InitialBearingRad(aircraftLatitude, aircraftLongitude, stationLatitude, stationLongitude);
    for (int k = 0; k < kSteps; ++k) {
        const double t = k * kStepFraction;
        // With the station at 0 m and the aircraft at 1000 m, t = 0.04 puts the path at 40 m and
        // 960 m near the ends, and at 540 m and 460 m around the middle.
        const double nearStation = r1 + (r2 - r1) * t;
        const double nearAircraft = r2 + (r1 - r2) * t;
        // The two ends' own ground (k = 0) is skipped.
        if ((k > 0 && Blocks(ground, Along(station, b12, a * t), nearStation)) ||
            (k > 0 && Blocks(ground, Along(aircraft, b21, a * t), nearAircraft)) ||
            Blocks(ground, Along(station, b12, a / 2.0 + a * t), nearStation + (r2 - r1) / 2.0) ||
            Blocks(ground, Along(aircraft, b21, a / 2.0 + a * t), nearAircraft + (r1 - r2) / 2.0)) {
            result.received = 0;
            return;
        }
    }
}
