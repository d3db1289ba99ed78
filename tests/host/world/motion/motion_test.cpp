// The motion model: written body velocities and rates move and turn the
// aircraft consistently; written attitude angles and pins become the state.
#include "host/world/motion/motion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/host/test_host.h"

namespace simhost {
namespace {

using test::ClientWrite;
using test::TempDir;
using test::Var;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

// An airborne host at 10,000 ft with the given heading and pitch (nose up), at rest in the air.
HostConfig Airborne(const std::filesystem::path& dir, double headingDeg, double pitchDeg = 0.0) {
    HostConfig c = test::AirborneConfig(dir, 10000.0);
    c.start.headingDeg = headingDeg;
    c.start.pitchDeg = pitchDeg;
    return c;
}

void Frames(Host& host, int frames) {
    for (int i = 0; i < frames; ++i) host.Frame();
}

TEST(Motion, StraightLineFollowsTheHeading) {
    TempDir dir;
    Host host(Airborne(dir.Path(), 45.0));
    ASSERT_TRUE(host.Start(nullptr));
    const double lat0 = Var(host, "A:PLANE LATITUDE, radians"),
                 lon0 = Var(host, "A:PLANE LONGITUDE, radians");
    ASSERT_TRUE(host.Set("A:VELOCITY BODY Z, m/s", 100.0));
    Frames(host, 960);  // 60 s at 16 frames a second
    // A rhumb line of 6000 m on the navigation sphere at the flight's radius.
    const double r = kEarthRadiusM + 3048.0;
    const double lat1 = lat0 + 6000.0 * std::cos(45.0 * kDeg) / r;
    const double lon1 = lon0 + std::log(std::tan(kPi / 4 + lat1 / 2) / std::tan(kPi / 4 + lat0 / 2));
    EXPECT_NEAR(Var(host, "A:PLANE LATITUDE, radians"), lat1, 1e-12);
    EXPECT_NEAR(Var(host, "A:PLANE LONGITUDE, radians"), lon1, 1e-12);
    EXPECT_NEAR(Var(host, "A:PLANE ALTITUDE, meters"), 3048.0, 1e-9);
    EXPECT_NEAR(Var(host, "A:PLANE HEADING DEGREES TRUE, degrees"), 45.0, 1e-9);
    EXPECT_NEAR(Var(host, "A:GROUND VELOCITY, m/s"), 100.0, 1e-9);
    EXPECT_NEAR(Var(host, "A:VELOCITY WORLD X, m/s"), 100.0 * std::sin(45.0 * kDeg), 1e-9);
    EXPECT_NEAR(Var(host, "A:VELOCITY WORLD Z, m/s"), 100.0 * std::cos(45.0 * kDeg), 1e-9);
    // In the air the host adds no force: the velocities stay as written, gravity alone is reported.
    EXPECT_EQ(Var(host, "A:VELOCITY BODY Z, m/s"), 100.0);
    EXPECT_NEAR(Var(host, "A:ACCELERATION BODY Y, meters per second squared"), -kGravity, 1e-12);
    EXPECT_NEAR(Var(host, "A:ACCELERATION BODY Z, meters per second squared"), 0.0, 1e-12);
    EXPECT_NEAR(Var(host, "A:G FORCE, GForce"), 1.0, 1e-12);
}

TEST(Motion, AConstantYawRateTurnsOnACircle) {
    TempDir dir;
    HostConfig c = Airborne(dir.Path(), 0.0);
    c.start.latitudeDeg = 0.0;  // where north and east are the sphere's own straight lines
    Host host(c);
    ASSERT_TRUE(host.Start(nullptr));
    const double lat0 = Var(host, "A:PLANE LATITUDE, radians"),
                 lon0 = Var(host, "A:PLANE LONGITUDE, radians");
    ASSERT_TRUE(host.Set("A:VELOCITY BODY Z, m/s", 100.0));
    ASSERT_TRUE(host.Set("A:ROTATION VELOCITY BODY Y, degrees per second", 3.0));  // yaw to the right
    Frames(host, 160);                                                             // 10 s
    EXPECT_NEAR(Var(host, "A:PLANE HEADING DEGREES TRUE, degrees"), 30.0, 1e-9);
    EXPECT_NEAR(Var(host, "A:DELTA HEADING RATE, degrees per second"), 3.0, 1e-9);
    Frames(host, 320);  // 30 s in all: a quarter circle
    EXPECT_NEAR(Var(host, "A:PLANE HEADING DEGREES TRUE, degrees"), 90.0, 1e-9);
    const double r = kEarthRadiusM + 3048.0;
    const double north = (Var(host, "A:PLANE LATITUDE, radians") - lat0) * r;
    const double east = (Var(host, "A:PLANE LONGITUDE, radians") - lon0) * r;
    const double radius = 100.0 / (3.0 * kDeg);
    EXPECT_NEAR(north, radius, 0.01);
    EXPECT_NEAR(east, radius, 0.01);
    EXPECT_NEAR(Var(host, "A:PLANE PITCH DEGREES, degrees"), 0.0, 1e-12);
    EXPECT_NEAR(Var(host, "A:PLANE BANK DEGREES, degrees"), 0.0, 1e-12);
}

TEST(Motion, AClimbAlongAPitchedNose) {
    TempDir dir;
    Host host(Airborne(dir.Path(), 90.0, 10.0));
    ASSERT_TRUE(host.Start(nullptr));
    EXPECT_NEAR(Var(host, "A:PLANE PITCH DEGREES, degrees"), -10.0, 1e-12);  // the simulator's sign
    ASSERT_TRUE(host.Set("A:VELOCITY BODY Z, m/s", 100.0));
    Frames(host, 160);
    EXPECT_NEAR(Var(host, "A:PLANE ALTITUDE, meters"), 3048.0 + 1000.0 * std::sin(10.0 * kDeg), 1e-9);
    EXPECT_NEAR(Var(host, "A:VERTICAL SPEED, m/s"), 100.0 * std::sin(10.0 * kDeg), 1e-9);
    EXPECT_NEAR(Var(host, "A:GROUND VELOCITY, m/s"), 100.0 * std::cos(10.0 * kDeg), 1e-9);
    EXPECT_NEAR(Var(host, "A:VELOCITY WORLD Y, m/s"), 100.0 * std::sin(10.0 * kDeg), 1e-9);
    EXPECT_NEAR(Var(host, "A:PLANE LATITUDE, degrees"), 47.0, 1e-12);
}

TEST(Motion, ACoordinatedTurnPullsItsLoadFactor) {
    TempDir dir;
    Host host(Airborne(dir.Path(), 0.0));
    ASSERT_TRUE(host.Start(nullptr));
    // 60 degrees of bank (right wing down: the simulator's bank -60), turning at g tan(bank) / V.
    const double v = 150.0, bank = 60.0 * kDeg, turn = kGravity * std::tan(bank) / v;
    ClientWrite(host, "PLANE BANK DEGREES", "degrees", -60.0);
    ASSERT_TRUE(host.Set("A:VELOCITY BODY Z, m/s", v));
    ASSERT_TRUE(host.Set("A:ROTATION VELOCITY BODY X, radians per second", -turn * std::sin(bank)));
    ASSERT_TRUE(host.Set("A:ROTATION VELOCITY BODY Y, radians per second", turn * std::cos(bank)));
    Frames(host, 16);
    EXPECT_NEAR(Var(host, "A:G FORCE, GForce"), 2.0, 1e-9);
    EXPECT_NEAR(Var(host, "A:PLANE BANK DEGREES, degrees"), -60.0, 1e-9);
    EXPECT_NEAR(Var(host, "A:PLANE PITCH DEGREES, degrees"), 0.0, 1e-9);
    EXPECT_NEAR(Var(host, "A:DELTA HEADING RATE, radians per second"), turn, 1e-12);
    EXPECT_NEAR(Var(host, "A:MAX G FORCE, GForce"), 2.0, 1e-9);
}

// A pull-up as the add-on writes it: level, the upward body velocity growing
// by g every second. The load factor counts that acceleration beside the one
// that holds the aircraft up against gravity: 2 g, back to 1 g once the
// written velocities are steady again.
TEST(Motion, APullUpShowsItsLoadFactorFromTheWrittenVelocities) {
    TempDir dir;
    Host host(Airborne(dir.Path(), 0.0));
    ASSERT_TRUE(host.Start(nullptr));
    ASSERT_TRUE(host.Set("A:VELOCITY BODY Z, m/s", 150.0));
    Frames(host, 4);
    EXPECT_NEAR(Var(host, "A:G FORCE, GForce"), 1.0, 1e-12);
    for (int i = 1; i <= 8; ++i) {
        ASSERT_TRUE(host.Set("A:VELOCITY BODY Y, m/s", kGravity * i * host.Dt()));
        host.Frame();
        EXPECT_NEAR(Var(host, "A:G FORCE, GForce"), 2.0, 1e-9) << i;
        // The world sees the aircraft accelerating upward by g.
        EXPECT_NEAR(Var(host, "A:ACCELERATION WORLD Y, meters per second squared"), kGravity, 1e-9) << i;
    }
    EXPECT_NEAR(Var(host, "A:MAX G FORCE, GForce"), 2.0, 1e-9);
    host.Frame();
    EXPECT_NEAR(Var(host, "A:G FORCE, GForce"), 1.0, 1e-3);
}

TEST(Motion, WrittenAttitudeAnglesAndPinsBecomeTheState) {
    TempDir dir;
    Host host(Airborne(dir.Path(), 120.0));
    ASSERT_TRUE(host.Start(nullptr));
    ClientWrite(host, "PLANE PITCH DEGREES", "degrees", -7.0);
    ClientWrite(host, "PLANE BANK DEGREES", "degrees", 12.0);
    host.Frame();
    EXPECT_NEAR(Var(host, "A:PLANE PITCH DEGREES, degrees"), -7.0, 1e-12);
    EXPECT_NEAR(Var(host, "A:PLANE BANK DEGREES, degrees"), 12.0, 1e-12);
    EXPECT_NEAR(Var(host, "A:PLANE HEADING DEGREES TRUE, degrees"), 120.0, 1e-12);

    // A pinned pitch holds against the written pitch rate; the other axes follow their rates.
    ASSERT_TRUE(host.Pin("A:PLANE PITCH DEGREES, degrees", -3.0));
    ASSERT_TRUE(host.Set("A:ROTATION VELOCITY BODY X, degrees per second", -2.0));
    ASSERT_TRUE(host.Set("A:ROTATION VELOCITY BODY Y, degrees per second", 1.0));
    Frames(host, 16);
    EXPECT_EQ(Var(host, "A:PLANE PITCH DEGREES, degrees"), -3.0);
    EXPECT_GT(Var(host, "A:PLANE HEADING DEGREES TRUE, degrees"), 120.5);

    // A written position is taken as it is; nonsense velocities do not move the aircraft.
    ASSERT_TRUE(host.Unpin("A:PLANE PITCH DEGREES, degrees"));
    ASSERT_TRUE(host.Set("A:ROTATION VELOCITY BODY X, degrees per second", 0.0));
    ASSERT_TRUE(host.Set("A:ROTATION VELOCITY BODY Y, degrees per second", 0.0));
    ASSERT_TRUE(host.Set("A:PLANE LATITUDE, degrees", 10.0));
    ClientWrite(host, "VELOCITY BODY Z", "m/s", std::nan(""));
    host.Frame();
    EXPECT_NEAR(Var(host, "A:PLANE LATITUDE, degrees"), 10.0, 1e-12);
    EXPECT_EQ(Var(host, "A:VELOCITY BODY Z, m/s"), 0.0);
    EXPECT_NEAR(Var(host, "A:PLANE PITCH DEGREES, degrees"), -3.0, 1e-9);
}

}  // namespace
}  // namespace simhost
