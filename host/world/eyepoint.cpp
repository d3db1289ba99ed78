/*
 * Turns the aircraft's position and attitude, with an eye offset in body axes, into a fixed-point
 * eyepoint record. ComputeEyepoint rotates the offset into world metres, adds it to the position
 * as angles and height, and hands the sums to the scaling helpers.
 */
#include "host/world/eyepoint.h"

#include <cmath>

namespace simhost {
namespace eyepoint {
namespace {
constexpr double kPi = 3.14159265358979323846;

// Converting a NaN or an out-of-range double to an integer is undefined, so those cases are
// settled before the cast. The upper literal rounds to 2^63 as a double, hence >= and not >.
std::int64_t Saturate(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 9223372036854775807.0) return INT64_MAX;
    if (v <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<std::int64_t>(v);
}

// A turn fraction in 1/2^64 turns, wrapped into the signed range.
std::int64_t Turns(double angleRad) {
    if (!std::isfinite(angleRad)) return 0;
    // 270 degrees is 0.75 turns and becomes -0.25, or -2^62. Half a turn becomes -0.5, since +2^63
    // would not fit.
    double turns = std::fmod(angleRad / (2.0 * kPi), 1.0);
    if (turns >= 0.5) turns -= 1.0;
    if (turns < -0.5) turns += 1.0;
    return Saturate(turns * 18446744073709551616.0);
}
}  // namespace

std::int64_t LatitudeFixed(double latitudeRad) { return Saturate(latitudeRad * kMetresPerRadian * kFixed32); }
std::int64_t LongitudeFixed(double longitudeDeg) { return Saturate(longitudeDeg * 11930464.711111112 * kFixed32); }
std::int64_t AltitudeFixed(double altitudeM) { return Saturate(altitudeM * kFixed32); }

}  // namespace eyepoint

EyepointRecord ComputeEyepoint(const SimVars& vars, const Vec3& eyeBodyOffsetM) {
    const Attitude att{vars.Get("PLANE PITCH DEGREES"), vars.Get("PLANE BANK DEGREES"),
                       vars.Get("PLANE HEADING DEGREES TRUE")};
    const Vec3 d = BodyToWorld(eyeBodyOffsetM, att);  // east, up, north
    const double lat = vars.Get("PLANE LATITUDE");
    const double lonDeg = vars.Get("PLANE LONGITUDE") * 180.0 / 3.14159265358979323846;
    const double cosLat = std::cos(lat);
    // A degree of longitude shrinks with the cosine of the latitude. At a pole the quotient would
    // blow up, so the eastward part is dropped there.
    const double eastDeg = std::fabs(cosLat) > 1e-12
                               ? d.x / (eyepoint::kMetresPerRadian * cosLat) * 180.0 / 3.14159265358979323846
                               : 0.0;
    EyepointRecord r{};
    r.latitude = eyepoint::LatitudeFixed(lat + d.z / eyepoint::kMetresPerRadian);
    r.longitude = eyepoint::LongitudeFixed(lonDeg + eastDeg);
    r.altitude = eyepoint::AltitudeFixed(vars.Get("PLANE ALTITUDE") + d.y);
    r.pitch = eyepoint::Turns(att.pitch);
    r.bank = eyepoint::Turns(att.bank);
    r.heading = eyepoint::Turns(att.heading);
    return r;
}

}  // namespace simhost
