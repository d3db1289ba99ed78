// Whether terrain lies between a ground station and the aircraft.
#pragma once

#include "systems/cockpit/radios/radio_records.h"

// Samples the simulator's ground elevation at 200 points of the great
// circle from the station (point 1) to the aircraft (point 2): the first
// and last 5 percent of the way and the 10 percent around its middle. The
// station is out of sight (result.received = 0) when the ground at a point
// rises above the straight path there, the path's radius interpolated
// linearly between the two ends; the ground under the station itself and
// under the aircraft itself never hides it, nor does a point without
// terrain data. Angles in radians, heights in metres.
void TerrainLineOfSight(TerrainSightResult& result, double stationLatitude, double stationLongitude,
                        double stationElevation, double aircraftLatitude, double aircraftLongitude,
                        double aircraftAltitude);
