// The eyepoint record that the simulator's window module hands out: the
// eye's position as signed 64-bit fixed point (latitude in metres north of
// the equator x 2^32, longitude in 1/2^64 of a full turn, altitude in
// metres x 2^32), then pitch, bank and heading in 1/2^32 of a full turn.
// The eye is the aircraft's position moved by the camera's offset in body
// axes (plus the default eyepoint while the camera is in the cockpit). The
// east offset turns into longitude with 111319.444 m per degree at the
// eye's latitude, as the simulator's own camera code turns it back.
#pragma once

#include <cstdint>

#include "host/world/motion/attitude.h"
#include "host/world/vars/sim_vars.h"
#include "host/world/vars/world_vars.h"
#include "platform/simulator_functions.h"

namespace simhost {

using EyepointRecord = simfn::EyepointRecord;

namespace eyepoint {
constexpr double kMetresPerRadian = 6367311.808297305;
constexpr double kMetresPerDegreeLongitude = 111319.44444444444;
constexpr double kFixed32 = 4294967296.0;
// Fixed point of a latitude (radians) and an altitude (metres), saturating;
// of a longitude (degrees), wrapped into -180..180 first, so that an eye
// east of the antimeridian lies just past -180.
std::int64_t LatitudeFixed(double latitudeRad);
std::int64_t LongitudeFixed(double longitudeDeg);
std::int64_t AltitudeFixed(double altitudeM);
}  // namespace eyepoint

EyepointRecord ComputeEyepoint(const SimVars& vars, const WorldVars& ids, const Vec3& eyeBodyOffsetM);

}  // namespace simhost
