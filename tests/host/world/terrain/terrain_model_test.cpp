// The terrain function's ground: none without a terrain, the base
// elevation, the grid's bilinear heights inside it, ridges above both.
#include "host/world/terrain/terrain_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace simhost {
namespace {

constexpr double kDegree = 0.017453292519943295;

std::optional<double> At(const std::optional<Terrain>& t, double latDeg, double lonDeg) {
    return TerrainElevationM(t, latDeg * kDegree, lonDeg * kDegree);
}

TEST(TerrainModel, NoTerrainNoData) {
    EXPECT_EQ(At(std::nullopt, 47.0, -122.0), std::nullopt);
    Terrain flat;
    flat.elevationM = 120.0;
    EXPECT_EQ(At(flat, 47.0, -122.0), 120.0);
    EXPECT_EQ(TerrainElevationM(flat, std::nan(""), 0.0), std::nullopt);
}

TEST(TerrainModel, TheGridIsBilinearBetweenItsPosts) {
    Terrain t;
    t.elevationM = -5.0;
    t.grid = TerrainGrid{47.0, -122.0, 0.5, 2, 3, {0.0, 100.0, 200.0, 1000.0, 1100.0, 1200.0}};
    EXPECT_NEAR(*At(t, 47.0, -122.0), 0.0, 1e-9);
    EXPECT_NEAR(*At(t, 47.0, -121.0), 200.0, 1e-9);
    EXPECT_NEAR(*At(t, 47.5, -121.5), 1100.0, 1e-9);
    EXPECT_NEAR(*At(t, 47.25, -121.75), 550.0, 1e-9);
    EXPECT_NEAR(*At(t, 47.1, -121.25), 100.0 + 50.0 + 200.0, 1e-9);
    EXPECT_EQ(At(t, 46.9, -121.5), -5.0);  // outside: the base elevation
    EXPECT_EQ(At(t, 47.2, -120.9), -5.0);
}

// A crest from (47.0, -122.0) to (47.0, -121.0) at 2000 m, its flanks
// falling to the ground 5000 m from it, beyond its ends too.
TEST(TerrainModel, RidgesRiseAboveTheGround) {
    Terrain t;
    t.elevationM = 300.0;
    t.ridges.push_back({47.0, -122.0, 47.0, -121.0, 2000.0, 5000.0});
    const double metresPerDegree = 111319.49079327357;
    EXPECT_NEAR(*At(t, 47.0, -121.5), 2000.0, 1e-6);
    EXPECT_NEAR(*At(t, 47.0 + 2500.0 / metresPerDegree, -121.5), 1000.0, 1e-6);
    EXPECT_NEAR(*At(t, 47.0 - 4000.0 / metresPerDegree, -121.2), 400.0, 1e-6);
    EXPECT_EQ(*At(t, 47.0 + 6000.0 / metresPerDegree, -121.5), 300.0);
    const double east = metresPerDegree * std::cos(47.0 * kDegree);
    EXPECT_NEAR(*At(t, 47.0, -121.0 + 2500.0 / east), 1000.0, 1e-3);
}

}  // namespace
}  // namespace simhost
