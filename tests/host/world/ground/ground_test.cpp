// The aircraft on the field: at rest on its gear, braking, steering, the
// elevator's pitching moment, and the closed loop with a module that writes
// the velocities back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "host/world/motion/motion.h"
#include "tests/host/test_host.h"

namespace simhost {
namespace {

using test::ClientWrite;
using test::TempDir;
using test::Var;

constexpr double kKnot = 1852.0 / 3600.0;

HostConfig OnGround(const std::filesystem::path& dir, double rate) {
    HostConfig c = test::FixtureConfig(dir);
    c.rate = rate;
    c.start.altitudeFt = 430.0;
    c.start.readyToFly = false;  // stopped engines burn no fuel, so the weight on the struts stays
    return c;
}

double Speed(Host& host) {
    return std::hypot(std::hypot(Var(host, "A:VELOCITY BODY X, m/s"), Var(host, "A:VELOCITY BODY Y, m/s")),
                      Var(host, "A:VELOCITY BODY Z, m/s"));
}

// As the flight model's hold frame does: read the body velocities and rates, write them back.
void WriteBack(Host& host) {
    for (const char* axis : {"X", "Y", "Z"}) {
        const std::string v = std::string("VELOCITY BODY ") + axis,
                          r = std::string("ROTATION VELOCITY BODY ") + axis;
        ClientWrite(host, v, "m/s", Var(host, "A:" + v + ", m/s"));
        ClientWrite(host, r, "radians per second",
                    Var(host, "A:" + r + ", degrees per second") * 0.017453292519943295);
    }
}

void AtRestFor60Seconds(bool writeBack) {
    TempDir dir;
    Host host(OnGround(dir.Path(), 60.0));
    ASSERT_TRUE(host.Start(nullptr));
    EXPECT_EQ(Var(host, "A:SIM ON GROUND, bool"), 1.0);
    EXPECT_NEAR(Var(host, "A:PLANE ALT ABOVE GROUND, feet"), 3.0, 0.01);
    EXPECT_NEAR(Var(host, "A:PLANE ALTITUDE, feet"), 433.0, 0.01);
    const double lat = Var(host, "A:PLANE LATITUDE, radians"), lon = Var(host, "A:PLANE LONGITUDE, radians");
    const double alt = Var(host, "A:PLANE ALTITUDE, meters");
    const double pitch = Var(host, "A:PLANE PITCH DEGREES, degrees"),
                 heading = Var(host, "A:PLANE HEADING DEGREES TRUE, degrees");
    double worst = 0.0;
    for (int i = 0; i < 3600; ++i) {
        host.Frame();
        if (writeBack) WriteBack(host);
        for (const char* axis : {"X", "Y", "Z"}) {
            worst = std::max(worst, std::fabs(Var(host, std::string("A:ACCELERATION BODY ") + axis +
                                                            ", meters per second squared")));
            worst = std::max(worst, std::fabs(Var(host, std::string("A:ROTATION ACCELERATION BODY ") + axis +
                                                            ", radians per second squared")));
        }
        worst = std::max(worst, Speed(host));
        ASSERT_EQ(Var(host, "A:SIM ON GROUND, bool"), 1.0) << i;
    }
    EXPECT_LT(worst, 1e-9);
    EXPECT_NEAR(Var(host, "A:PLANE LATITUDE, radians"), lat, 1e-15);
    EXPECT_NEAR(Var(host, "A:PLANE LONGITUDE, radians"), lon, 1e-15);
    EXPECT_NEAR(Var(host, "A:PLANE ALTITUDE, meters"), alt, 1e-9);
    EXPECT_NEAR(Var(host, "A:PLANE PITCH DEGREES, degrees"), pitch, 1e-9);
    EXPECT_NEAR(Var(host, "A:PLANE HEADING DEGREES TRUE, degrees"), heading, 1e-9);
    EXPECT_NEAR(Var(host, "A:G FORCE, GForce"), 1.0, 1e-9);
    EXPECT_LT(Var(host, "A:SURFACE RELATIVE GROUND SPEED, m/s"), 1e-12);
    for (int leg = 0; leg < 3; ++leg)
        EXPECT_NEAR(Var(host, "A:GEAR ANIMATION POSITION:" + std::to_string(leg) + ", keyframe"), 150.0, 1.0)
            << leg;
}

TEST(Ground, AtRestNothingDriftsWithoutWrites) { AtRestFor60Seconds(false); }
TEST(Ground, AtRestNothingDriftsWhenTheVelocitiesAreWrittenBack) { AtRestFor60Seconds(true); }
// The engines' idle thrust, which the wheels hold back, is in the balance
// that a ready-to-fly aircraft starts in: it does not pitch or roll away.
TEST(Ground, AReadyToFlyStartRestsWithTheIdleThrustInItsBalance) {
    TempDir dir;
    HostConfig config = OnGround(dir.Path(), 60.0);
    config.start.readyToFly = true;
    Host host(config);
    ASSERT_TRUE(host.Start(nullptr));
    for (const char* tank :
         {"A:FUEL TANK LEFT AUX QUANTITY, gallons", "A:FUEL TANK RIGHT AUX QUANTITY, gallons"})
        ASSERT_TRUE(host.Pin(tank, Var(host, tank)));  // the same weight on the struts while the engines burn
    ASSERT_GT(Var(host, "A:TURB ENG JET THRUST:1, pounds"), 80.0);
    const double lat = Var(host, "A:PLANE LATITUDE, radians");
    const double pitch = Var(host, "A:PLANE PITCH DEGREES, degrees");
    double worst = 0.0;
    for (int i = 0; i < 3600; ++i) {
        host.Frame();
        WriteBack(host);
        worst = std::max(worst, Speed(host));
        ASSERT_EQ(Var(host, "A:SIM ON GROUND, bool"), 1.0) << i;
    }
    EXPECT_LT(worst, 1e-5);
    EXPECT_NEAR(Var(host, "A:PLANE LATITUDE, radians"), lat, 1e-12);  // 6 mm
    EXPECT_NEAR(Var(host, "A:PLANE PITCH DEGREES, degrees"), pitch, 1e-4);
    // The thrust's moment about the wheels puts more weight on the nose strut.
    EXPECT_GT(Var(host, "A:GEAR ANIMATION POSITION:0, keyframe"), 150.5);
}

// Seconds until the aircraft rolling at 20 m/s comes to a stop (or 60 s); it
// never rolls back (the centre of gravity may rock a little on the struts).
double StopTime(const char* condition, double brake) {
    TempDir dir;
    HostConfig c = OnGround(dir.Path(), 16.0);
    c.environment.surfaceCondition = condition;
    Host host(c);
    EXPECT_TRUE(host.Start(nullptr));
    EXPECT_TRUE(host.Set("A:VELOCITY BODY Z, m/s", 20.0));
    EXPECT_TRUE(host.Set("A:BRAKE LEFT POSITION, position", brake));
    EXPECT_TRUE(host.Set("A:BRAKE RIGHT POSITION, position", brake));
    for (int i = 1; i <= 960; ++i) {
        host.Frame();
        const double u = Var(host, "A:VELOCITY BODY Z, m/s");
        EXPECT_GT(u, -0.02);
        if (u < 0.01) return i / 16.0;
    }
    return 60.0;
}

TEST(Ground, BrakesStopTheAircraftAndSlipperySurfacesLess) {
    // Full brakes on a dry field: about 0.5 g on the mains (most of the weight), never a roll back.
    const double dry = StopTime("dry", 1.0);
    EXPECT_GT(dry, 4.0);
    EXPECT_LT(dry, 5.5);
    EXPECT_GT(StopTime("wet", 1.0), dry);
    EXPECT_GT(StopTime("icy", 1.0), 4.0 * dry);
    EXPECT_GT(StopTime("dry", 0.0), 5.0 * dry);  // rolling resistance alone
}

TEST(Ground, TheNoseWheelSteersWithTheRudderAndBrakesTurnToTheirSide) {
    struct Case {
        double rudder, brakeLeft, brakeRight, sign;
    };
    for (const Case& c :
         {Case{0.5, 0, 0, 1.0}, Case{-0.5, 0, 0, -1.0}, Case{0.0, 0.6, 0.0, -1.0}, Case{0.0, 0, 0, 0.0}}) {
        TempDir dir;
        Host host(OnGround(dir.Path(), 16.0));
        ASSERT_TRUE(host.Start(nullptr));
        const double heading = Var(host, "A:PLANE HEADING DEGREES TRUE, degrees");
        ASSERT_TRUE(host.Set("A:VELOCITY BODY Z, m/s", 5.0));
        ClientWrite(host, "RUDDER POSITION", "percent over 100", c.rudder);
        ASSERT_TRUE(host.Set("A:BRAKE LEFT POSITION, position", c.brakeLeft));
        ASSERT_TRUE(host.Set("A:BRAKE RIGHT POSITION, position", c.brakeRight));
        for (int i = 0; i < 32; ++i) host.Frame();
        EXPECT_NEAR(Var(host, "A:GEAR CENTER STEER ANGLE PCT, percent over 100"), c.rudder, 1e-12);
        const double turned = Var(host, "A:PLANE HEADING DEGREES TRUE, degrees") - heading;
        if (c.sign == 0.0) {
            EXPECT_NEAR(turned, 0.0, 1e-9);
        } else {
            EXPECT_GT(turned * c.sign, c.rudder != 0.0 ? 20.0 : 2.0) << c.rudder << " " << c.brakeLeft;
        }
        EXPECT_EQ(Var(host, "A:SIM ON GROUND, bool"), 1.0);
        EXPECT_GT(Var(host, "A:CENTER WHEEL RPM, rpm"), 0.0);
        // The tyres hold the turn: hardly any sideways slip at the centre of gravity.
        EXPECT_LT(std::fabs(Var(host, "A:VELOCITY BODY X, m/s")), 0.5);
    }
}

TEST(Ground, TheStickBackLiftsTheNoseAtTakeOffSpeed) {
    for (const double elevator : {1.0, 0.0}) {
        TempDir dir;
        Host host(OnGround(dir.Path(), 16.0));
        ASSERT_TRUE(host.Start(nullptr));
        ASSERT_TRUE(host.Set("A:VELOCITY BODY Z, m/s", 150.0 * kKnot));
        ClientWrite(host, "ELEVATOR POSITION", "percent over 100", elevator);
        host.Frame();
        const double pitchAcc = Var(host, "A:ROTATION ACCELERATION BODY X, radians per second squared");
        for (int i = 0; i < 7; ++i) host.Frame();  // half a second
        const double pitch = Var(host, "A:PLANE PITCH DEGREES, degrees");
        if (elevator > 0.0) {
            EXPECT_LT(pitchAcc, 0.0);  // nose up in the simulator's sign
            EXPECT_LT(pitch, -2.0);
            EXPECT_EQ(Var(host, "A:GEAR ANIMATION POSITION:0, keyframe"),
                      100.0);  // the nose wheel is off the ground
            EXPECT_GT(Var(host, "A:GEAR ANIMATION POSITION:1, keyframe"), 110.0);  // the mains still carry it
            EXPECT_EQ(Var(host, "A:SIM ON GROUND, bool"), 1.0);
        } else {
            EXPECT_NEAR(pitch, 0.0, 0.2);
            EXPECT_GT(Var(host, "A:GEAR ANIMATION POSITION:0, keyframe"), 140.0);
        }
    }
}

TEST(Ground, AccelerationsAreTheHostsOwnForcesNotTheWrittenVelocities) {
    TempDir dir;
    Host host(OnGround(dir.Path(), 16.0));
    ASSERT_TRUE(host.Start(nullptr));
    // A module's jump in the written velocity is no acceleration: the forces come from the state.
    ClientWrite(host, "VELOCITY BODY Z", "m/s", 30.0);
    host.Frame();
    const double ax = Var(host, "A:ACCELERATION BODY Z, meters per second squared");
    EXPECT_LT(ax, 0.0);
    EXPECT_GT(ax, -1.0);  // rolling resistance only
    EXPECT_NEAR(Var(host, "A:SURFACE RELATIVE GROUND SPEED, m/s"), Var(host, "A:GROUND VELOCITY, m/s"),
                1e-12);
    EXPECT_NEAR(Var(host, "A:GROUND VELOCITY, m/s"), 30.0 + ax / 16.0, 1e-6);
    EXPECT_EQ(Var(host, "A:TURB ENG JET THRUST:1, pounds"), 0.0);
}

}  // namespace
}  // namespace simhost
