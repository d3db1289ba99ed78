// The gear legs: travel toward the handle at a finite rate with exact end
// stops, written positions held while they are written, legs that carry
// only down and locked, and the animation keyframe.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/host/test_host.h"

namespace simhost {
namespace {

using test::ClientWrite;
using test::TempDir;
using test::Var;

constexpr std::uint32_t kGearUp = 66079, kGearDown = 66080;

TEST(Gear, LegsTravelAtAQuarterPerSecondAndStopExactly) {
    TempDir dir;
    Host host(test::AirborneConfig(dir.Path(), 3000.0));  // 16 frames a second
    ASSERT_TRUE(host.Start(nullptr));
    EXPECT_EQ(Var(host, "A:GEAR LEFT POSITION, percent over 100"), 0.0);
    host.KeyEvent(kGearDown, 0);
    for (int i = 0; i < 32; ++i) host.Frame();
    for (const char* leg : {"CENTER", "LEFT", "RIGHT"})
        EXPECT_EQ(Var(host, std::string("A:GEAR ") + leg + " POSITION, percent over 100"), 0.5) << leg;
    EXPECT_EQ(Var(host, "A:GEAR ANIMATION POSITION:1, keyframe"), 50.0);  // in the air: no compression
    EXPECT_EQ(Var(host, "A:GEAR ANIMATION POSITION:1, number"), 0.5);
    for (int i = 0; i < 40; ++i) host.Frame();
    EXPECT_EQ(Var(host, "A:GEAR CENTER POSITION, percent over 100"), 1.0);
    EXPECT_EQ(Var(host, "A:GEAR ANIMATION POSITION:0, keyframe"), 100.0);

    // A written position replaces the leg's; it stays there through the
    // next frame, and the leg goes on from there once no more writes come.
    ClientWrite(host, "GEAR LEFT POSITION", "percent over 100", 0.3);
    EXPECT_EQ(Var(host, "A:GEAR LEFT POSITION, percent over 100"), 0.3);
    host.Frame();
    EXPECT_EQ(Var(host, "A:GEAR LEFT POSITION, percent over 100"), 0.3);
    host.Frame();
    EXPECT_EQ(Var(host, "A:GEAR LEFT POSITION, percent over 100"), 0.3 + 0.015625);
    EXPECT_EQ(Var(host, "A:GEAR RIGHT POSITION, percent over 100"), 1.0);
    // Written every frame, the leg is held where it is written.
    for (int i = 0; i < 16; ++i) {
        ClientWrite(host, "GEAR LEFT POSITION", "percent over 100", 0.05);
        host.Frame();
    }
    EXPECT_EQ(Var(host, "A:GEAR LEFT POSITION, percent over 100"), 0.05);

    host.KeyEvent(kGearUp, 0);
    for (int i = 0; i < 72; ++i) host.Frame();
    for (const char* leg : {"CENTER", "LEFT", "RIGHT"})
        EXPECT_EQ(Var(host, std::string("A:GEAR ") + leg + " POSITION, percent over 100"), 0.0) << leg;
    // Out of range and nonsense: the nearest end, or where the handle puts the leg.
    ClientWrite(host, "GEAR CENTER POSITION", "percent over 100", 7.0);
    ClientWrite(host, "GEAR RIGHT POSITION", "percent over 100", std::nan(""));
    host.Frame();
    EXPECT_EQ(Var(host, "A:GEAR CENTER POSITION, percent over 100"), 1.0);
    EXPECT_EQ(Var(host, "A:GEAR RIGHT POSITION, percent over 100"), 0.0);
    host.Frame();
    EXPECT_EQ(Var(host, "A:GEAR CENTER POSITION, percent over 100"), 1.0 - 0.015625);
}

TEST(Gear, OnTheGroundTheStrutsCompressAndACollapsedLegGivesWay) {
    TempDir dir;
    Host host(test::FixtureConfig(dir.Path()));
    ASSERT_TRUE(host.Start(nullptr));
    const double rest = Var(host, "A:GEAR ANIMATION POSITION:1, keyframe");
    EXPECT_GT(rest, 145.0);
    EXPECT_LT(rest, 155.0);
    const double agl = Var(host, "A:PLANE ALT ABOVE GROUND, feet");
    // A leg written half up, as a collapse writes it each frame, carries
    // nothing: the aircraft comes down on that side's wing tip.
    for (int i = 0; i < 64; ++i) {
        ClientWrite(host, "GEAR LEFT POSITION", "percent over 100", 0.5);
        host.Frame();
    }
    // Left wing down (positive in the simulator's sign) on the tip, 12.6 ft
    // out and 0.3 ft below the reference point, and the right wheel.
    const double bank = Var(host, "A:PLANE BANK DEGREES, degrees");
    EXPECT_GT(bank, 7.0);
    EXPECT_LT(bank, 9.0);
    EXPECT_EQ(Var(host, "A:GEAR ANIMATION POSITION:1, keyframe"), 50.0);  // no strut compressed
    EXPECT_LT(Var(host, "A:PLANE ALT ABOVE GROUND, feet"), agl);
    EXPECT_EQ(Var(host, "A:SIM ON GROUND, bool"), 1.0);
}

TEST(Gear, WithTheGearUpOnTheGroundTheAircraftRestsOnItsBelly) {
    TempDir dir;
    Host host(test::FixtureConfig(dir.Path()));
    ASSERT_TRUE(host.Start(nullptr));
    // The legs fold as soon as they leave their locks: the aircraft is in the
    // air and falls as the flight model (absent here) lets it, onto its belly.
    host.KeyEvent(kGearUp, 0);
    for (int i = 0; i < 160; ++i) {
        if (Var(host, "A:SIM ON GROUND, bool") == 0.0) ClientWrite(host, "VELOCITY BODY Y", "m/s", -1.0);
        host.Frame();
    }
    EXPECT_EQ(Var(host, "A:GEAR CENTER POSITION, percent over 100"), 0.0);
    EXPECT_EQ(Var(host, "A:SIM ON GROUND, bool"), 1.0);
    const double agl = Var(host, "A:PLANE ALT ABOVE GROUND, feet");
    EXPECT_GT(agl, 1.2);
    EXPECT_LT(agl, 1.6);  // the belly 1.5 ft below the reference point
    EXPECT_NEAR(Var(host, "A:GEAR ANIMATION POSITION:1, keyframe"), 0.0, 1e-12);
    EXPECT_LT(std::fabs(Var(host, "A:VELOCITY BODY Y, m/s")), 0.05);
}

}  // namespace
}  // namespace simhost
