#include "systems/cockpit/seat/outside_eye.h"
#include "systems/core/connection/connection_records.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

// The simulator's fixed point of a position (latitude radians, longitude
// degrees, altitude metres), the longitude wrapped into a signed turn.
simfn::EyepointRecord Eye(double latitude, double longitudeDeg, double altitudeM) {
    const double turns = std::remainder(longitudeDeg / 360.0, 1.0);
    return {static_cast<std::int64_t>(latitude * 6367311.808297305 * 4294967296.0),
            static_cast<std::int64_t>(turns * 18446744073709551616.0),
            static_cast<std::int64_t>(altitudeM * 4294967296.0),
            0,
            0,
            0};
}

TEST(Matrix4, TheInverseUndoesTheRotation) {
    const float angles[][3] = {{0.0f, 0.0f, 0.0f}, {1.2f, -0.4f, 2.9f}, {-3.0f, 1.5f, -0.7f}};
    for (const auto& a : angles) {
        const Matrix4f m = MatrixRotationYawPitchRoll(a[0], a[1], a[2]);
        Matrix4f inverse;
        ASSERT_TRUE(MatrixInverse(m, &inverse));
        const Vector3f v{3.0f, -4.0f, 12.0f};
        const Vector3f back = Vec3TransformCoord(Vec3TransformCoord(v, m), inverse);
        EXPECT_NEAR(back.x, v.x, 1e-5f);
        EXPECT_NEAR(back.y, v.y, 1e-5f);
        EXPECT_NEAR(back.z, v.z, 1e-5f);
    }
    Matrix4f singular{};
    Matrix4f out = MatrixRotationYawPitchRoll(0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(MatrixInverse(singular, &out));
    EXPECT_EQ(out.m[0][0], 1.0f);  // untouched
}

// World east, up, north into body x right, y up, z forward: heading turns
// clockwise from north, pitch is positive nose down, bank positive left
// wing down.
TEST(OutsideEye, TurnsTheWorldOffsetIntoBodyAxes) {
    struct Case {
        const char* what;
        double pitch, bank, heading;  // radians
        double east, up, north;       // metres
        Vector3f body;
    };
    const double s = std::sin(30.0 * kDeg), c = std::cos(30.0 * kDeg);
    const Case cases[] = {
        {"level, north", 0.0, 0.0, 0.0, 3.0, 2.0, -20.0, {3.0f, 2.0f, -20.0f}},
        {"heading east", 0.0, 0.0, 90.0 * kDeg, 10.0, 0.0, 0.0, {0.0f, 0.0f, 10.0f}},
        {"nose down 30",
         30.0 * kDeg,
         0.0,
         0.0,
         0.0,
         0.0,
         10.0,
         {0.0f, static_cast<float>(10.0 * s), static_cast<float>(10.0 * c)}},
        {"left wing down 30",
         0.0,
         30.0 * kDeg,
         0.0,
         10.0,
         0.0,
         0.0,
         {static_cast<float>(10.0 * c), static_cast<float>(-10.0 * s), 0.0f}},
    };
    const double latitude = 0.5;
    for (const Case& k : cases) {
        const RawPose aircraft{latitude, -122.0, 300.0, k.pitch, k.bank, k.heading};
        const double eastDeg =
            k.east / (111319.44444444444 * std::cos(latitude + k.north / 6367311.808297305));
        const simfn::EyepointRecord eye =
            Eye(latitude + k.north / 6367311.808297305, -122.0 + eastDeg, 300.0 + k.up);
        Vector3f body{};
        ASSERT_TRUE(OutsideEyeInBodyAxes(aircraft, eye, &body)) << k.what;
        EXPECT_NEAR(body.x, k.body.x, 1e-3f) << k.what;
        EXPECT_NEAR(body.y, k.body.y, 1e-3f) << k.what;
        EXPECT_NEAR(body.z, k.body.z, 1e-3f) << k.what;
    }
}

// East of the antimeridian the eye's longitude is near -2^63, the
// aircraft's near +2^63: the difference wraps to the short way round.
TEST(OutsideEye, TheDifferenceWrapsAcrossTheAntimeridian) {
    const RawPose aircraft{0.0001, 179.9999, 100.0, 0.0, 0.0, 0.0};
    const simfn::EyepointRecord eye = Eye(0.0001, -179.9999, 103.0);
    ASSERT_LT(eye.longitude, 0);
    Vector3f body{};
    ASSERT_TRUE(OutsideEyeInBodyAxes(aircraft, eye, &body));
    EXPECT_NEAR(body.x, 0.0002 * 111319.44444444444 * std::cos(0.0001), 1e-4);
    EXPECT_NEAR(body.y, 3.0f, 1e-4f);
    EXPECT_NEAR(body.z, 0.0f, 1e-4f);

    // And back west: the eye behind the antimeridian, the aircraft past it.
    const RawPose east{0.0001, -179.9999, 100.0, 0.0, 0.0, 0.0};
    ASSERT_TRUE(OutsideEyeInBodyAxes(east, Eye(0.0001, 179.9999, 100.0), &body));
    EXPECT_NEAR(body.x, -0.0002 * 111319.44444444444 * std::cos(0.0001), 1e-4);
}

TEST(OutsideEye, APoseThatIsNoNumberGivesNoEye) {
    const RawPose aircraft{0.5, -122.0, 300.0, std::nan(""), 0.0, 0.0};
    Vector3f body{1.0f, 2.0f, 3.0f};
    EXPECT_FALSE(OutsideEyeInBodyAxes(aircraft, Eye(0.5, -122.0, 300.0), &body));
    EXPECT_EQ(body.x, 1.0f);
}

}  // namespace
