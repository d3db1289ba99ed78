/*
 * Builds the eyepoint record from the aircraft's position and attitude and the eye's offset in
 * body axes. ComputeEyepoint turns the offset into east, up and north metres, adds these to the
 * position, and converts the sums to fixed point.
 */
#include "host/world/simmodules/eyepoint.h"

#include <cmath>

namespace simhost {
namespace eyepoint {
namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kLongitudeUnitsPerDegree = 11930464.711111112;  // 2^32 / 360

// Casting a double beyond the 64-bit range is undefined, so the limits are tested first. The upper
// literal rounds to 2^63 as a double, hence >= and not >.
std::int64_t Saturate(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 9223372036854775807.0) return INT64_MAX;
    if (v <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<std::int64_t>(v);
}

// An angle as a fraction of a turn in 1/2^32 turns.
std::uint32_t Turns(double angleRad) {
    if (!std::isfinite(angleRad)) return 0;
    double turns = std::fmod(angleRad / (2.0 * kPi), 1.0);
    // Negative angles count from the full turn: -90 degrees is -0.25, stored as 0.75 of 2^32.
    if (turns < 0.0) turns += 1.0;
    const double units = std::floor(turns * 4294967296.0);
    // A tiny negative angle plus 1.0 can round to exactly 1.0, which does not fit in 32 bits; 0 is
    // the same direction.
    return units >= 4294967296.0 ? 0u : static_cast<std::uint32_t>(units);
}
}  // namespace

std::int64_t LatitudeFixed(double latitudeRad) { return Saturate(latitudeRad * kMetresPerRadian * kFixed32); }

std::int64_t LongitudeFixed(double longitudeDeg) {
    // Values already in range skip the wrap and its rounding. 180.5 becomes 360.5, then 0.5, then
    // -179.5.
    if (std::isfinite(longitudeDeg) && !(longitudeDeg >= -180.0 && longitudeDeg < 180.0)) {
        longitudeDeg = std::fmod(longitudeDeg + 180.0, 360.0);
        if (longitudeDeg < 0.0) longitudeDeg += 360.0;
        longitudeDeg -= 180.0;
    }
    return Saturate(longitudeDeg * kLongitudeUnitsPerDegree * kFixed32);
}

std::int64_t AltitudeFixed(double altitudeM) { return Saturate(altitudeM * kFixed32); }

}  // namespace eyepoint

namespace {
// As a reader of PLANE LONGITUDE in degrees gets it.
double LongitudeDeg(const SimVars& vars, const WorldVars& ids) {
    return vars.Get(ids.longitude) / (eyepoint::kPi / 180.0);
}
}  // namespace

EyepointRecord ComputeEyepoint(const SimVars& vars, const WorldVars& ids, const Vec3& eyeBodyOffsetM) {
    const Attitude att{vars.Get(ids.pitch), vars.Get(ids.bank), vars.Get(ids.heading)};
    const Vec3 d = BodyToWorld(eyeBodyOffsetM, att);  // east, up, north
    // Divides by the same constant LatitudeFixed multiplies by, so the north offset comes out in
    // the record as the same metres.
    const double latitude = vars.Get(ids.latitude) + d.z / eyepoint::kMetresPerRadian;
    const double cosLatitude = std::cos(latitude);
    // Near a pole the cosine goes to zero and the division would blow up, so the east offset is
    // dropped there.
    const double eastDeg =
        std::fabs(cosLatitude) > 1e-12 ? d.x / (eyepoint::kMetresPerDegreeLongitude * cosLatitude) : 0.0;
    EyepointRecord r{};
    r.latitude = eyepoint::LatitudeFixed(latitude);
    r.longitude = eyepoint::LongitudeFixed(LongitudeDeg(vars, ids) + eastDeg);
    r.altitude = eyepoint::AltitudeFixed(vars.Get(ids.altitude) + d.y);
    r.pitch = eyepoint::Turns(att.pitch);
    r.bank = eyepoint::Turns(att.bank);
    r.heading = eyepoint::Turns(att.heading);
    return r;
}

}  // namespace simhost
