// The ground that the simulator's terrain function reports: a base
// elevation, a height grid with bilinear heights between its posts, and
// ridges with a triangular cross-section rising above both. Distances from
// a ridge are measured on a local flat projection, which is all a ridge of
// a few tens of kilometres needs. Without a terrain there is no terrain
// data anywhere. The aircraft's own field stays flat (ground_contact.h).
#pragma once

#include <optional>

#include "simhost/host.h"

namespace simhost {

// Metres above sea level at a place (radians); none without terrain data.
std::optional<double> TerrainElevationM(const std::optional<Terrain>& terrain, double latitudeRad,
                                        double longitudeRad);

}  // namespace simhost
