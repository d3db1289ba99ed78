/*
 * Turns two positions on the globe into one short offset in metres along the aircraft's own axes.
 * The aircraft's pose is first brought to the eyepoint's fixed point, and the subtraction is done
 * in integers, so the later narrowing to float touches only the difference and not the large
 * coordinates. The difference then becomes east, up and north metres, and the inverse of the
 * aircraft's attitude turns it into body axes.
 */
#include "systems/cockpit/seat/outside_eye.h"

#include <cmath>
#include <cstdint>

#include "platform/text.h"
#include "systems/core/connection/connection_records.h"

namespace {

// The simulator's fixed point: metres x 2^32 (latitude as metres north of
// the equator) and 1/2^64 of a turn for the longitude.
constexpr double kMetresPerRadianLatitude = 6367311.808297305;
constexpr double kLongitudeUnitsPerDegree = 11930464.711111112;  // 2^32 / 360
constexpr double kFixed32 = 4294967296.0;
constexpr double kPerFixed32 = 2.3283064365386963e-10;             // 2^-32
constexpr double kDegreesPerLongitudeUnit = 8.381903171539307e-8;  // 360 / 2^32
constexpr double kMetresPerDegreeLongitude = 111319.44444444444;
// This is 1 / (kMetresPerRadianLatitude x 2^32), taking a fixed-point latitude straight to
// radians.
constexpr double kRadiansPerFixedLatitude = 3.656655283481889e-17;
constexpr std::uint64_t kLow16 = 0xFFFFu;

// eye - aircraft modulo 2^64, so that a difference across the antimeridian
// (or any far pair) wraps instead of overflowing; the low 16 bits dropped.
std::int64_t Difference(std::int64_t eye, std::int64_t aircraft) {
    // Unsigned subtraction wraps by definition, where signed overflow would be undefined. An eye
    // at -179.9 degrees and an aircraft at 179.9 give 0.2 degrees east, not -359.8.
    const std::uint64_t d = static_cast<std::uint64_t>(eye) - static_cast<std::uint64_t>(aircraft);
    return static_cast<std::int64_t>(d & ~kLow16);
}

}  // namespace

bool OutsideEyeInBodyAxes(const RawPose& aircraft, const simfn::EyepointRecord& eye, Vector3f* out) {
    const std::int64_t latitude =
        text::SaturateInt64(aircraft.latitude * kMetresPerRadianLatitude * kFixed32);
    // 180 degrees comes to about 2^63, just past the largest signed 64-bit value, so a plain cast
    // would not do.
    const std::int64_t longitude =
        text::SaturateInt64(aircraft.longitudeDeg * kLongitudeUnitsPerDegree * kFixed32);
    const std::int64_t altitude = text::SaturateInt64(aircraft.altitudeM * kFixed32);

    const std::int64_t dLatitude = Difference(eye.latitude, latitude);
    const std::int64_t dLongitude = Difference(eye.longitude, longitude);
    const std::int64_t dAltitude = Difference(eye.altitude, altitude);
    const std::int64_t eyeLatitude =
        static_cast<std::int64_t>(static_cast<std::uint64_t>(eye.latitude) & ~kLow16);

    // A degree of longitude shrinks with the cosine of the latitude, here the eye's: at 60 degrees
    // it is about 55,660 m.
    const double east = std::cos(static_cast<double>(eyeLatitude) * kRadiansPerFixedLatitude) *
                        (static_cast<double>(dLongitude) * kPerFixed32 * kDegreesPerLongitudeUnit *
                         kMetresPerDegreeLongitude);
    const double up = static_cast<double>(dAltitude) * kPerFixed32;
    const double north = static_cast<double>(dLatitude) * kPerFixed32;

    const Matrix4f toWorld =
        MatrixRotationYawPitchRoll(static_cast<float>(aircraft.heading), static_cast<float>(aircraft.pitch),
                                   static_cast<float>(aircraft.bank));
    Matrix4f toBody;
    // Undoing the rotation takes world axes to body axes. With heading 90 degrees and level wings
    // and nose, an eye 10 m east comes out at z = 10, straight ahead.
    if (!MatrixInverse(toWorld, &toBody)) return false;
    *out = Vec3TransformCoord({static_cast<float>(east), static_cast<float>(up), static_cast<float>(north)},
                              toBody);
    return true;
}
