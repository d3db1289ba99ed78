// Hard and belly landings with the gear effects on: what an impact does to
// the engines, the hydraulics, the speed brake and the flaps, the fuel fire
// and the belly-landing fire, and the fire flags.
#include <cstdint>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/fuel/fuel_records.h"
#include "platform/crt.h"
#include "tests/flightmodel/model/gear/gear_fixture.h"

namespace {

constexpr std::int64_t kCalendarSecond = 1780315200;  // the fuel fire's draws reseed with the calendar clock

std::int64_t CalendarSecond() { return kCalendarSecond; }

class HardLanding : public GearTest {
protected:
    void SetUp() override {
        GearTest::SetUp();
        crt::SetTimeSource(CalendarSecond);
        g_failureOptions.gearEffectsOn = 1.0;
        g_fuel.totalPounds = 3900.0;
        g_engines[0].combustion = g_engines[1].combustion = 1.0;
    }
    void TearDown() override {
        crt::SetTimeSource(nullptr);
        GearTest::TearDown();
    }
    // The frame of touchdown: in the air the frame before.
    void TouchDown(double sink) {
        g_simState.onGround = 0.0;
        Frames(1);
        g_simState.onGround = 1.0;
        g_airData.verticalRelWindMps = sink;
        Frames(1);
    }
};

// A touchdown at 15 m/s with a leg collapsed: each engine is hit with a 90 %
// chance (10 % at 10 m/s), its bearings damaged to 75 % plus a random 0..9
// (at most 90), its nozzle failed and, in a new second, set on fire when
// the damage in tens plus the extra exceeds 8; the hydraulics break with a
// 32.5 % chance; a folded main leg jams the speed brake and the lowered
// flaps; the fuel fire's chance (45 here) is drawn after reseeding from
// the calendar second.
TEST_F(HardLanding, AnImpactDamagesEnginesHydraulicsSpeedBrakeFlapsAndMayStartAFire) {
    LandingGearState& g = g_landingGear;
    g.leftGearCollapsed = 1.0;
    Legs(1.0, 0.1, 1.0, 150.0);
    g_failureModel.secondsElapsed = 1.0;
    g_flightControls.flapPositionDeg = 30.0;
    g_flightControls.leftFlapDeg = 30.0;
    g_flightControls.rightFlapDeg = 29.0;
    g_bodyState.w = 15.0;
    g_airData.groundSpeedMps = 15.0;
    g_engines[0].bearingDamage = 80.0;  // never lowered

    // The draws the impact will make, from the same seed.
    crt::srand(21);
    const int leftDraw = crt::rand() % 100 + 1, rightDraw = crt::rand() % 100 + 1;
    const int leftExtra = leftDraw <= 90 ? crt::rand() % 10 : -1;
    const int rightExtra = rightDraw <= 90 ? crt::rand() % 10 : -1;
    const int hydraulicDraw = crt::rand() % 100 + 1;
    crt::srand(static_cast<std::uint32_t>(kCalendarSecond));
    const int fireDraw = crt::rand() % 100 + 1;
    ASSERT_TRUE(leftExtra >= 0 && rightExtra >= 0) << "a seed whose draws hit both engines";

    g_simState.onGround = 0.0;
    Frames(1);
    crt::srand(21);
    g_simState.onGround = 1.0;
    g_airData.verticalRelWindMps = 15.0;
    Frames(1);

    EXPECT_EQ(g.leftEngineImpactDraw, leftDraw);
    EXPECT_EQ(g.rightEngineImpactDraw, rightDraw);
    EXPECT_EQ(g_engines[0].bearingDamage, 80.0 > 75.0 + leftExtra ? 80.0 : 75.0 + leftExtra);
    EXPECT_EQ(g_engines[1].bearingDamage, 75.0 + rightExtra);
    for (int i = 0; i < 2; ++i) {
        const EngineState& e = g_engines[i];
        EXPECT_EQ(e.engineDamaged, 1.0) << i;
        EXPECT_EQ(e.engineFire, e.bearingDamage / 10.0 + (i == 0 ? leftExtra : rightExtra) > 8.0 ? 1.0 : 0.0)
            << i;
    }
    EXPECT_EQ(g_failureEffects.leftNozzleFailed, 1.0);
    EXPECT_EQ(g_failureEffects.rightNozzleFailed, 1.0);
    const bool hydraulics = 32.5 >= hydraulicDraw;
    EXPECT_EQ(g.gearHydraulicDamage, hydraulics ? 1.0 : 0.0);
    EXPECT_EQ(g_failureEffects.utilityHydFailed, hydraulics ? 1.0 : 0.0);
    EXPECT_EQ(g_failureEffects.flightControlHydFailed, hydraulics ? 1.0 : 0.0);
    EXPECT_EQ(g_failureSchedule[kPrxHyd].level, hydraulics ? 2.0 : 0.0);
    EXPECT_EQ(g_failureEffects.speedBrakeJammed, 1.0);
    EXPECT_EQ(g_failureEffects.leftFlapJammed, 1.0);
    EXPECT_EQ(g_failureEffects.leftFlapJamPosition, 30.0);
    EXPECT_EQ(g_failureEffects.rightFlapJamPosition, 29.0);
    EXPECT_EQ(g.gearFire, 45.0 >= fireDraw ? 1.0 : 0.0);
}

// The impact chances: what makes a touchdown or a folded main leg an impact.
TEST_F(HardLanding, WhatCountsAsAnImpact) {
    struct Case {
        double sink, collapsed, left, pitchRate, effects;
        bool touchdown, impact;
    };
    const Case cases[] = {
        {9.5, 1.0, 1.0, 0.0, 1.0, true, true},   {9.0, 1.0, 1.0, 0.0, 1.0, true, false},
        {9.5, 0.0, 1.0, 0.0, 1.0, true, false},  {8.5, 0.0, 0.5, 0.0, 1.0, false, true},
        {2.0, 0.0, 0.5, 2.5, 1.0, false, true},  {2.0, 0.0, 0.6, 2.5, 1.0, false, false},
        {20.0, 1.0, 0.1, 5.0, 0.0, true, false},
    };
    for (const Case& c : cases) {
        SetUp();
        g_landingGear.rightGearCollapsed = c.collapsed;
        Legs(1.0, c.left, 1.0, 150.0);
        g_dynamics.pitchRateDeg = c.pitchRate;
        g_failureOptions.gearEffectsOn = c.effects;
        if (c.touchdown) {
            TouchDown(c.sink);
        } else {
            g_airData.verticalRelWindMps = c.sink;
            Frames(2);
        }
        // An impact draws the engines' thresholds, which the reset leaves at 0 here.
        EXPECT_EQ(g_landingGear.leftEngineImpactDraw > 0.0, c.impact) << c.sink << " " << c.left;
    }
}

// Sliding on the belly with both main legs below 0.2, once per second:
// 180 per mille at 60 m/s on dry concrete with both engines burning and full
// fuel, less on grass (x 0.75), ice, snow or water (x 0.1), a wet runway
// (x 0.5), low fuel or slowly without the engines.
TEST_F(HardLanding, ABellySlideMayStartAFire) {
    struct Case {
        double gs, fuel, surface, condition, burning, chance;
    };
    const Case cases[] = {
        {60.0, 3900.0, 0.0, 0.0, 2.0, 180.0}, {60.0, 3900.0, 1.0, 0.0, 2.0, 135.0},
        {60.0, 3900.0, 9.0, 0.0, 2.0, 18.0},  {60.0, 3900.0, 0.0, 1.0, 2.0, 90.0},
        {60.0, 300.0, 0.0, 0.0, 2.0, 0.0},    {5.0, 3900.0, 0.0, 0.0, 2.0, 10.0},
        {5.0, 3900.0, 0.0, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SetUp();
        Legs(1.0, 0.1, 0.15, 150.0);
        g_airData.groundSpeedMps = c.gs;
        g_fuel.totalPounds = c.fuel;
        Sim("SURFACE TYPE", "enum", c.surface);
        g_simState.surfaceCondition = c.condition;
        g_engines[0].combustion = g_engines[1].combustion = c.burning / 2.0;
        g_failureModel.secondsElapsed = 1.0;
        // No other draw in the frame: the nose gear's vibration away from a
        // zero crossing, the legs already broken for the rough-ground test.
        LandingGearState& g = g_landingGear;
        g.noseVibrationFrequency = 0.3;
        g.noseRoughDamage = g.leftRoughDamage = g.rightRoughDamage = 1.0;
        crt::srand(8);
        const double draw = crt::rand() % 1000 + 1;
        crt::srand(8);
        Frames(1);
        EXPECT_NEAR(Written("set L:p_dam_fuel"), c.chance, 1e-9) << c.gs << " " << c.surface;
        EXPECT_EQ(Written("set L:rand_fuel"), draw);
        EXPECT_EQ(Written("set L:left_lg_fsx"), 0.1);
        EXPECT_EQ(Written("set L:right_lg_fsx"), 0.15);
        EXPECT_EQ(g_landingGear.gearFire, c.chance >= draw ? 1.0 : 0.0);
    }
    // Between whole seconds nothing is drawn.
    SetUp();
    Legs(1.0, 0.1, 0.15, 150.0);
    Frames(1);
    EXPECT_FALSE(WasWritten("set L:p_dam_fuel"));
}

// FIRE shows the gear's fire; FIRE1 only once neither engine burns.
TEST_F(HardLanding, TheFireFlags) {
    g_landingGear.gearFire = 1.0;
    g_failureOptions.gearEffectsOn = 0.0;  // written every frame, the gear effects on or not
    Frames(1);
    EXPECT_EQ(Written("set L:FIRE"), 1.0);
    EXPECT_EQ(Written("set L:FIRE1"), 0.0);
    g_engines[0].combustion = 0.0;
    Frames(1);
    EXPECT_EQ(Written("set L:FIRE1"), 0.0);
    g_engines[1].combustion = 0.0;
    Frames(1);
    EXPECT_EQ(Written("set L:FIRE1"), 1.0);
}

}  // namespace
