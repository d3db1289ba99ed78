/*
 * Finds the ground height at a place in three layers: the base elevation, the grid's height in its
 * stead where the grid covers the place, and then any ridge that stands higher. The place comes in
 * radians and is converted once, since the grid and the ridges are described in degrees. No state
 * is kept between calls.
 */
#include "host/world/terrain/terrain_model.h"

#include <algorithm>
#include <cmath>

namespace simhost {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kMetresPerDegree = 111319.49079327357;  // of latitude, on a sphere of 6378137 m

// Bilinear between the four posts around the place; none outside the grid.
std::optional<double> GridHeight(const TerrainGrid& g, double latDeg, double lonDeg) {
    // The size check keeps the indexing below inside the vector. A malformed grid counts as not
    // covering the place, so the base elevation applies.
    if (g.rows < 1 || g.columns < 1 || !(g.spacingDeg > 0.0) ||
        g.heightsM.size() != static_cast<std::size_t>(g.rows) * static_cast<std::size_t>(g.columns))
        return std::nullopt;
    const double r = (latDeg - g.southDeg) / g.spacingDeg;
    const double c = (lonDeg - g.westDeg) / g.spacingDeg;
    // The negated form also refuses a NaN before the conversion to int.
    if (!(r >= 0.0 && r <= g.rows - 1) || !(c >= 0.0 && c <= g.columns - 1)) return std::nullopt;
    // On the last row the lower post is pulled back by one, so the pair stays inside the grid:
    // with 5 rows, r = 4 gives r0 = 3 and fr = 1. With a single row both posts are row 0.
    const int r0 = std::min(static_cast<int>(r), std::max(g.rows - 2, 0));
    const int c0 = std::min(static_cast<int>(c), std::max(g.columns - 2, 0));
    const int r1 = std::min(r0 + 1, g.rows - 1);
    const int c1 = std::min(c0 + 1, g.columns - 1);
    const double fr = r - r0, fc = c - c0;
    const auto h = [&](int row, int col) {
        return g.heightsM[static_cast<std::size_t>(row) * static_cast<std::size_t>(g.columns) +
                          static_cast<std::size_t>(col)];
    };
    const double south = h(r0, c0) + (h(r0, c1) - h(r0, c0)) * fc;
    const double north = h(r1, c0) + (h(r1, c1) - h(r1, c0)) * fc;
    return south + (north - south) * fr;
}

// The height of the ridge's flank at the place: full on the crest, 0 at its foot.
double RidgeHeight(const TerrainRidge& ridge, double latDeg, double lonDeg) {
    // A degree of longitude shrinks with the cosine of the latitude: at 60 degrees it is about
    // 55660 m.
    const double east = kMetresPerDegree * std::cos(latDeg / kDegreesPerRadian);
    // Both ends are taken relative to the place, which becomes the origin.
    const double ax = (ridge.fromLongitudeDeg - lonDeg) * east,
                 ay = (ridge.fromLatitudeDeg - latDeg) * kMetresPerDegree;
    const double bx = (ridge.toLongitudeDeg - lonDeg) * east,
                 by = (ridge.toLatitudeDeg - latDeg) * kMetresPerDegree;
    const double dx = bx - ax, dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    // The nearest point of the crest, as a fraction of its length and held between its ends. For
    // ends at (-300, 400) and (700, 400), t is 0.3 and the distance 400 m; a ridge 500 m high with
    // widthM 1000 then gives 300 m. A ridge of zero length is a single point.
    const double t = length2 > 0.0 ? std::clamp(-(ax * dx + ay * dy) / length2, 0.0, 1.0) : 0.0;
    const double distance = std::hypot(ax + t * dx, ay + t * dy);
    // Without a width the ridge exists only exactly on its crest, and the division below is
    // avoided.
    if (!(ridge.widthM > 0.0)) return distance == 0.0 ? ridge.heightM : 0.0;
    return ridge.heightM * std::max(0.0, 1.0 - distance / ridge.widthM);
}

}  // namespace

std::optional<double> TerrainElevationM(const std::optional<Terrain>& terrain, double latitudeRad,
                                        double longitudeRad) {
    if (!terrain || !std::isfinite(latitudeRad) || !std::isfinite(longitudeRad)) return std::nullopt;
    const double lat = latitudeRad * kDegreesPerRadian;
    const double lon = longitudeRad * kDegreesPerRadian;
    double height = terrain->elevationM;
    if (terrain->grid)
        if (const std::optional<double> g = GridHeight(*terrain->grid, lat, lon)) height = *g;
    // Ridge heights are not added to the ground: a flank of 300 m over ground at 200 m gives 300,
    // and one of 100 m leaves 200.
    for (const TerrainRidge& ridge : terrain->ridges) height = std::max(height, RidgeHeight(ridge, lat, lon));
    return height;
}

}  // namespace simhost
