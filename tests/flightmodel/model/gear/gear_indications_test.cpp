// The gear's indications: the leg animation, the down-and-locked
// percentages and their indication variables, jammed legs and the jam
// release by cycling the handle, the gear-down lights of both seats, the
// gear-handle warning light, the canopy lights and the pedals.
#include <vector>

#include "flightmodel/model/caution/caution_records.h"
#include "platform/crt.h"
#include "tests/flightmodel/model/gear/gear_fixture.h"

namespace {

using Indications = GearTest;

// 0 at keyframe 98 or less, 100 at 100 or more; the visual model's leg
// sits 30 keyframes lower on a flat tyre on the ground, never below the
// leg's own extension.
TEST_F(Indications, TheKeyframeGivesTheLockPercentageAndTheAnimation) {
    struct Case {
        double position, keyframe, lock, animation;
    };
    const Case cases[] = {
        {1.0, 150.0, 100.0, 150.0}, {1.0, 100.0, 100.0, 100.0}, {1.0, 99.0, 50.0, 100.0},
        {1.0, 98.0, 0.0, 100.0},    {0.5, 60.0, 0.0, 60.0},     {1.0, 250.0, 100.0, 200.0},
    };
    for (const Case& c : cases) {
        Legs(c.position, c.position, c.position, c.keyframe);
        Frames(1);
        EXPECT_EQ(g_landingGear.noseLockPercent, c.lock) << c.keyframe;
        EXPECT_EQ(g_landingGear.rightLockPercent, c.lock) << c.keyframe;
        EXPECT_EQ(Written("set L:GEAR_CENTER_LIGHT"), c.lock) << c.keyframe;
        EXPECT_EQ(Written("set L:GEAR_RIGHT_LIGHT"), c.lock) << c.keyframe;
        EXPECT_EQ(Written("set L:GEAR ANIMATION LEFT"), c.animation) << c.keyframe;
    }
    g_landingGear.leftWheelOverheated = 1.0;
    Legs(1.0, 1.0, 1.0, 150.0);
    Frames(1);
    EXPECT_EQ(Written("set L:GEAR ANIMATION LEFT"), 120.0);
    EXPECT_EQ(Written("set L:GEAR ANIMATION NOSE"), 150.0);
    Legs(0.5, 0.5, 0.5, 60.0);
    Frames(1);
    EXPECT_EQ(Written("set L:GEAR ANIMATION LEFT"), 50.0);  // 60 - 15, held at 100 x 0.5
    g_simState.onGround = 0.0;
    Legs(1.0, 1.0, 1.0, 100.0);
    Frames(1);
    EXPECT_EQ(Written("set L:GEAR ANIMATION LEFT"), 100.0);
}

// A jammed leg's indication stays at its jam position and its gear-down
// lights stay dark at full extension; cycling the handle frees every jam
// once the count of movements reaches a number drawn at each movement.
TEST_F(Indications, AJammedLegShowsItsJamUntilCyclingTheHandleFreesIt) {
    Frames(1);  // the handle's first reading counts as no movement from here on
    FailureEffects& fx = g_failureEffects;
    fx.noseGearJammed = 1.0;
    fx.noseGearJamPosition = 40.0;
    Frames(1);
    EXPECT_EQ(Written("set L:GEAR_CENTER_LIGHT"), 40.0);
    EXPECT_EQ(Written("set L:GEAR_LEFT_LIGHT"), 100.0);
    EXPECT_EQ(Written("set light 15"), 0.0);
    EXPECT_EQ(Written("set light 35"), 0.0);
    EXPECT_EQ(Written("set light 14"), 1.0);

    // The draws the movements will make, from the same seed.
    crt::srand(11);
    int movements = 0;
    for (int cycles = 1; movements == 0; ++cycles)
        if (cycles >= crt::rand() % 10 + 1) movements = cycles;
    crt::srand(11);
    for (int n = 1; n <= movements; ++n) {
        EXPECT_EQ(fx.noseGearJammed, 1.0) << n;
        Sim("GEAR HANDLE POSITION", "bool", n % 2 == 1 ? 0.0 : 1.0);
        Frames(1);
    }
    EXPECT_EQ(fx.noseGearJammed, 0.0);
    EXPECT_EQ(g_landingGear.jamReleaseCycles, movements);
    Frames(1);
    EXPECT_EQ(Written("set L:GEAR_CENTER_LIGHT"), 100.0);
}

// A leg down (exactly 1) lights its lights on the DC bus, a leg up
// (exactly 0) shows the warning-light test, a leg in transit leaves them;
// the rear seat's lights (20 higher) take the front's values.
TEST_F(Indications, GearDownLightsShowLockedLegsAndTheTest) {
    struct Case {
        double position, warnTest, bus, expected;
    };
    const Case cases[] = {
        {1.0, 0.0, 1.0, 1.0},
        {1.0, 0.0, 0.0, 0.0},
        {0.0, 0.0, 1.0, 0.0},
        {0.0, 1.0, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        Legs(c.position, c.position, c.position, 100.0 * c.position);
        g_simState.warnTestFront = c.warnTest;
        g_prxData.busPower[2] = c.bus;
        Frames(1);
        for (int light : {14, 15, 16, 34, 35, 36})
            EXPECT_EQ(Written("set light " + std::to_string(light)), c.expected);
    }
    Legs(0.5, 0.5, 0.5, 50.0);
    Frames(1);
    EXPECT_FALSE(WasWritten("set light 15"));
}

// The gear-handle warning light, on the DC bus: the handle up below 210 kt
// and 10000 ft with both engines below 96 % (unless the warning was
// silenced this frame), or any leg that disagrees with the handle; with
// the handle up, all legs up and the silence latch read, it lights too.
TEST_F(Indications, TheGearHandleWarningLight) {
    struct Case {
        double handle, leg, kcas, altitude, n2, latch, expected;
    };
    const Case cases[] = {
        {0.0, 0.0, 200.0, 5000.0, 90.0, 0.0, 1.0},  {0.0, 0.0, 210.0, 5000.0, 90.0, 0.0, 0.0},
        {0.0, 0.0, 200.0, 10000.0, 90.0, 0.0, 0.0}, {0.0, 0.0, 200.0, 5000.0, 96.0, 0.0, 0.0},
        {0.0, 0.0, 200.0, 5000.0, 90.0, 1.0, 1.0},  {0.0, 0.0, 300.0, 5000.0, 100.0, 1.0, 1.0},
        {0.0, 0.3, 300.0, 5000.0, 100.0, 0.0, 1.0}, {1.0, 0.5, 300.0, 5000.0, 100.0, 0.0, 1.0},
        {1.0, 1.0, 100.0, 500.0, 60.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        Sim("GEAR HANDLE POSITION", "bool", c.handle);
        Legs(1.0, c.leg, 1.0, 100.0);
        if (c.handle == 0.0) Legs(c.leg, c.leg, 0.0, 100.0 * c.leg);
        g_prxData.calibratedAirspeedKt = c.kcas;
        g_prxData.altitudeFt = c.altitude;
        g_engines[0].engineSpeed = 80.0;
        g_engines[1].engineSpeed = c.n2;
        Fake().customInputs[11] = c.latch;
        Frames(1);
        EXPECT_EQ(Written("set L#67"), c.expected) << c.handle << " " << c.leg << " " << c.kcas << " "
                                                   << c.altitude << " " << c.n2 << " " << c.latch;
    }
    g_prxData.busPower[2] = 0.0;
    Frames(1);
    EXPECT_EQ(Written("set L#67"), 0.0);
}

// The canopy lights take the caution lights' brightness of their seat
// while that canopy is open; the pedals show the pilot's brakes.
TEST_F(Indications, CanopyLightsAndPedals) {
    g_cautionPanel.cautionBrightnessFront = 0.75;
    g_cautionPanel.cautionBrightnessRear = 0.5;
    Sim("EXIT OPEN:0", "percent", 100.0);
    Fake().brakes[0] = 40.0;
    Fake().brakes[1] = 60.0;
    Frames(1);
    EXPECT_EQ(Written("set light 13"), 0.75);
    EXPECT_EQ(Written("set light 33"), 0.0);
    EXPECT_EQ(Written("set L#238"), 40.0);
    EXPECT_EQ(Written("set L#239"), 60.0);
    Sim("EXIT OPEN:1", "percent", 5.0);
    Frames(1);
    EXPECT_EQ(Written("set light 33"), 0.5);
}

// The gear's reads, in their order.
TEST_F(Indications, ReadsInOrder) {
    Frames(1);
    const std::vector<std::string> reads = {
        "A:GEAR HANDLE POSITION, bool",
        "A:SURFACE TYPE, enum",
        "A:GEAR CENTER POSITION, Percent Over 100",
        "A:GEAR LEFT POSITION, Percent Over 100",
        "A:GEAR RIGHT POSITION, Percent Over 100",
        "A:GEAR ANIMATION POSITION:0, keyframe",
        "A:GEAR ANIMATION POSITION:1, keyframe",
        "A:GEAR ANIMATION POSITION:2, keyframe",
        "A:EXIT OPEN:0, percent",
        "A:EXIT OPEN:1, percent",
    };
    EXPECT_EQ(Fake().Reads(), reads);
}

}  // namespace
