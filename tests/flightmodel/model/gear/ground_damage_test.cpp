// What the ground does to the gear: the tyres' limit speed and overheated
// wheels, legs that collapse and where they come to rest, the drag of
// collapsed legs, legs that break on rough ground, the nose gear's
// vibration and sparks from flat tyres.
#include <cmath>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "platform/crt.h"
#include "tests/flightmodel/model/gear/gear_fixture.h"

namespace {

using GroundDamage = GearTest;

// The tyre limit speed is 239.2 kt at ISA at sea level and 184 kt at ISA +
// 60 K at 8000 ft. A nose wheel at 1.25 times the limit overheats in the
// same frame; just above 0.9 times it the chance is 10 % against the
// threshold drawn once per second (1..100); a main wheel braked fully
// (1.0) above 110 kt has 20 % at any speed up to 90 % of the limit.
TEST_F(GroundDamage, TyresOverheatAboveTheirLimitSpeed) {
    struct Case {
        double isaDeviation, altitudeFt, gsKt, brake, threshold;
        int leg;  // whose wheel is tested
        bool overheats;
    };
    const double limit = 239.2, hot = 184.0;
    const Case cases[] = {
        {0.0, 0.0, 1.25 * limit + 0.01, 0.0, 100.0, 0, true},
        {0.0, 0.0, 1.25 * limit - 1.0, 0.0, 100.0, 0, false},
        {60.0, 8000.0, 1.25 * hot + 0.01, 0.0, 100.0, 0, true},
        {60.0, 8000.0, 1.25 * hot - 1.0, 0.0, 100.0, 0, false},
        {0.0, 0.0, 0.9 * limit + 1e-6, 0.0, 10.0, 0, true},
        {0.0, 0.0, 0.9 * limit + 1e-6, 0.0, 11.0, 0, false},
        {0.0, 0.0, 0.9 * limit - 1e-6, 0.0, 1.0, 0, false},
        {0.0, 0.0, 111.0, 1.0, 20.0, 1, true},
        {0.0, 0.0, 111.0, 1.0, 21.0, 2, false},
        {0.0, 0.0, 109.0, 1.0, 1.0, 2, false},
        {0.0, 0.0, 111.0, 0.75, 1.0, 1, false},
    };
    for (const Case& c : cases) {
        SetUp();
        g_airData.isaDeviationK = c.isaDeviation;
        g_airData.planeAltitudeFt = c.altitudeFt;
        g_airData.groundSpeedMps = c.gsKt * kKt;
        g_simState.brakeLeft = g_simState.brakeRight = c.brake;
        LandingGearState& g = g_landingGear;
        g.noseOverheatThreshold = g.leftOverheatThreshold = g.rightOverheatThreshold = c.threshold;
        Frames(1);
        const double flags[3] = {g.noseWheelOverheated, g.leftWheelOverheated, g.rightWheelOverheated};
        EXPECT_EQ(flags[c.leg], c.overheats ? 1.0 : 0.0) << c.gsKt << " kt, threshold " << c.threshold;
    }
    // Off the ground, or with the leg not fully out, nothing overheats.
    SetUp();
    g_airData.groundSpeedMps = 300.0 * kKt;
    Legs(0.99, 1.0, 1.0, 150.0);
    g_simState.onGround = 0.0;
    Frames(1);
    EXPECT_EQ(g_landingGear.leftWheelOverheated, 0.0);
    g_simState.onGround = 1.0;
    Frames(1);
    EXPECT_EQ(g_landingGear.noseWheelOverheated, 0.0);
    EXPECT_EQ(g_landingGear.leftWheelOverheated, 1.0);
}

// The thresholds are drawn at each new second while a wheel runs fast.
TEST_F(GroundDamage, TheOverheatThresholdsAreDrawnOncePerSecond) {
    g_airData.groundSpeedMps = 0.95 * 239.2 * kKt;
    Legs(1.0, 0.0, 0.0, 150.0);
    g_failureModel.secondsElapsed = 1.0;
    crt::srand(3);
    const double draw = crt::rand() % 100 + 1;
    crt::srand(3);
    Frames(1);
    EXPECT_EQ(g_landingGear.noseOverheatThreshold, draw);
    g_failureModel.secondsElapsed = 0.0;
    g_landingGear.noseOverheatThreshold = 77.0;
    Frames(1);
    EXPECT_EQ(g_landingGear.noseOverheatThreshold, 77.0);
}

// On the ground a leg caught between 0.2 and 1 collapses at once, whatever
// the sink rate, and again in every frame it stays there, taking that
// frame's sink rate; a fully extended leg collapses when the touchdown
// bottoms its strut (keyframe above 199, 169 on a flat tyre) with the sink
// rate squared times the weight above 135000 (86400 for the nose).
TEST_F(GroundDamage, LegsCollapseOnTheGround) {
    LandingGearState& g = g_landingGear;
    Legs(1.0, 0.5, 1.0, 150.0);
    g_airData.verticalRelWindMps = 3.0;
    Frames(1);
    EXPECT_EQ(g.leftGearCollapsed, 1.0);
    EXPECT_EQ(g.leftCollapseSinkRate, 3.0);
    EXPECT_EQ(g.noseGearCollapsed + g.rightGearCollapsed, 0.0);
    g_airData.verticalRelWindMps = 0.0;
    Frames(1);
    EXPECT_EQ(g.leftCollapseSinkRate, 0.0);

    struct Case {
        double sink, keyframe, flat;
        bool mains, nose;
    };
    const Case cases[] = {
        {5.3, 200.0, 0.0, true, true},   {5.1, 200.0, 0.0, false, true}, {4.1, 200.0, 0.0, false, false},
        {5.3, 199.0, 0.0, false, false}, {5.3, 170.0, 1.0, true, true},  {-6.0, 200.0, 0.0, true, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Legs(1.0, 1.0, 1.0, c.keyframe);
        g.noseWheelOverheated = g.leftWheelOverheated = g.rightWheelOverheated = c.flat;
        g_airData.verticalRelWindMps = c.sink;
        Frames(1);
        EXPECT_EQ(g.leftGearCollapsed, c.mains ? 1.0 : 0.0) << c.sink << " " << c.keyframe;
        EXPECT_EQ(g.rightGearCollapsed, c.mains ? 1.0 : 0.0) << c.sink << " " << c.keyframe;
        EXPECT_EQ(g.noseGearCollapsed, c.nose ? 1.0 : 0.0) << c.sink << " " << c.keyframe;
    }
    SetUp();
    Legs(0.5, 0.5, 0.5, 50.0);
    g_simState.onGround = 0.0;
    Frames(1);
    EXPECT_EQ(g.noseGearCollapsed + g.leftGearCollapsed + g.rightGearCollapsed, 0.0);
}

// A collapsed main leg rests at 0.5 below 8 m/s of sink at its collapse,
// lower the harder it came down, at 0.2 at 15.2 m/s and flat from 20 m/s
// or after it broke on rough ground; the nose leg rests at 0.3 below 7 m/s.
// The written position is written again every frame, after a held leg's.
TEST_F(GroundDamage, CollapsedLegsRestLowerTheHarderTheyCameDown) {
    struct Case {
        double sinkRate, rough, nose, main;
    };
    const Case cases[] = {
        {0.0, 0.0, 0.3, 0.5},
        {7.0, 0.0, 0.3, 0.5},
        {8.0, 0.0, 0.3 - 1.0 / 26.0, 0.5},
        {9.6, 0.0, 0.2, 0.5 - 0.8 / 12.0},
        {15.2, 0.0, 0.0, 0.2},
        {20.0, 0.0, 0.0, 0.0},
        {0.0, 1.0, 0.0, 0.0},
    };
    LandingGearState& g = g_landingGear;
    for (const Case& c : cases) {
        g_simState.onGround = 0.0;  // no new collapse to take another sink rate
        g.noseGearCollapsed = g.leftGearCollapsed = g.rightGearCollapsed = 1.0;
        g.noseCollapseSinkRate = g.leftCollapseSinkRate = g.rightCollapseSinkRate = c.sinkRate;
        g.noseRoughDamage = g.leftRoughDamage = g.rightRoughDamage = c.rough;
        g_failureEffects.leftGearHeld = 1.0;  // a collapsed leg is no longer held
        g_failureEffects.rightGearHeld = 1.0;
        Frames(1);
        EXPECT_NEAR(Written("def 243"), c.nose, 1e-12) << c.sinkRate;
        EXPECT_NEAR(Written("def 244"), c.main, 1e-12) << c.sinkRate;
        EXPECT_NEAR(Written("def 245"), c.main, 1e-12) << c.sinkRate;
        EXPECT_EQ(Fake().All("def 244").size(), 1u);
    }
}

// Rolling on the ground, every collapsed leg that did not break off drags
// the aircraft back at 1.32 m/s2.
TEST_F(GroundDamage, CollapsedLegsDrag) {
    LandingGearState& g = g_landingGear;
    g.leftGearCollapsed = g.rightGearCollapsed = g.noseGearCollapsed = g.noseRoughDamage = 1.0;
    g_bodyState.u = 10.0;
    Frames(1);
    EXPECT_NEAR(g.gearDragAccel, 2.64, 1e-12);
    g_bodyState.u = -0.05;
    Frames(1);
    EXPECT_EQ(g.gearDragAccel, 0.0);
    g_bodyState.u = 10.0;
    g_simState.onGround = 0.0;
    Frames(1);
    EXPECT_EQ(g.gearDragAccel, 0.0);
}

// On unpaved ground above 40 kt a leg carrying weight breaks when its
// chance reaches the threshold drawn once per second (0..99): the nose's
// grows from 10 at 40 kt to 100 at 100 kt, a main leg's from 1 to 100 at
// 150 kt; sliding sideways multiplies it by up to 2, a collapsed leg adds 30.
TEST_F(GroundDamage, LegsBreakOnRoughGroundAtSpeed) {
    struct Case {
        double surface, gsKt, betaRad, threshold, leftCollapsed;
        bool nose, mains;
    };
    const Case cases[] = {
        {1.0, 95.0, 0.0, 50.0, 0.0, true, true},  // main: 1 + 99 x 55 / 110 = 50.5
        {1.0, 95.0, 0.0, 51.0, 0.0, true, false},
        {1.0, 70.0, 0.0, 55.0, 0.0, true, false},  // nose: 10 + 90 x 30 / 60 = 55
        {1.0, 70.0, 0.0, 56.0, 0.0, false, false},
        {1.0, 95.0, 0.5235987755982988, 75.0, 0.0, true, true},  // sliding 30 degrees: x 1.5
        {1.0, 95.0, 0.0, 80.0, 1.0, true, false},                // the collapsed left leg: 80.5
        {4.0, 140.0, 0.0, 0.0, 0.0, false, false},               // paved
        {1.0, 39.9, 0.0, 0.0, 0.0, false, false},                // not above 40 kt
    };
    LandingGearState& g = g_landingGear;
    for (const Case& c : cases) {
        SetUp();
        Sim("SURFACE TYPE", "enum", c.surface);
        g_airData.groundSpeedMps = c.gsKt * kKt;
        g_simState.betaFoldedRad = c.betaRad;
        g.noseRoughThreshold = g.leftRoughThreshold = g.rightRoughThreshold = c.threshold;
        g.leftGearCollapsed = c.leftCollapsed;
        Frames(1);
        EXPECT_EQ(g.noseRoughDamage, c.nose ? 1.0 : 0.0) << c.gsKt << " " << c.threshold;
        EXPECT_EQ(g.noseGearCollapsed, c.nose ? 1.0 : 0.0) << c.gsKt << " " << c.threshold;
        EXPECT_EQ(g.rightRoughDamage, c.mains ? 1.0 : 0.0) << c.gsKt << " " << c.threshold;
        EXPECT_EQ(g.leftRoughDamage, c.mains || c.leftCollapsed == 1.0 ? 1.0 : 0.0) << c.gsKt;
        EXPECT_EQ(g.unpavedSurface, c.surface == 4.0 ? 0.0 : 1.0);
    }
    // A leg in the air (keyframe 101 or less) does not break.
    SetUp();
    Sim("SURFACE TYPE", "enum", 1.0);
    Legs(1.0, 1.0, 1.0, 101.0);
    g_airData.groundSpeedMps = 150.0 * kKt;
    g.noseRoughThreshold = g.leftRoughThreshold = g.rightRoughThreshold = 0.0;
    Frames(1);
    EXPECT_EQ(g.noseRoughDamage + g.leftRoughDamage + g.rightRoughDamage, 0.0);
}

// The nose gear shakes on the ground with a wavelength and amplitude drawn
// at a zero crossing once per second; its force grows with the strut's
// compression (from keyframe 110 to 120) and the speed (1 to 7 m/s).
TEST_F(GroundDamage, TheNoseGearVibrates) {
    LandingGearState& g = g_landingGear;
    Legs(1.0, 1.0, 1.0, 115.0);
    g_airData.groundSpeedMps = 4.0;
    g_simState.zuluTime = 1000.0;  // sin(0) at the previous frequency of 0: a crossing
    g_failureModel.secondsElapsed = 1.0;
    crt::srand(5);
    const double wavelength = crt::rand() % 5 + 5;
    const double amplitude = (crt::rand() % 1000 - 500) * 5 + 1250;
    crt::srand(5);
    Frames(1);
    EXPECT_EQ(g.vibrationWavelength, wavelength);
    EXPECT_EQ(g.noseVibrationAmplitude, amplitude);
    EXPECT_EQ(g.noseVibrationFrequency, 4.0 / wavelength);
    const double force =
        amplitude * 0.5 * 0.5 * 0.4536 * 9.806 * std::sin(6.283185307179586 * (4.0 / wavelength) * 1000.0);
    EXPECT_NEAR(g.gearPitchMoment, force, 1e-9 * std::fabs(force) + 1e-12);
    EXPECT_EQ(g.gearRollMoment, 0.0);
    EXPECT_EQ(Written("set L:vg"), 4.0);

    // The shake scale: 100 over the amplitude at walking pace, 1 from 10 to 20 m/s.
    ASSERT_NE(amplitude, 0.0);
    g_failureModel.secondsElapsed = 0.0;
    g_airData.groundSpeedMps = 1.0;
    Frames(1);
    EXPECT_NEAR(Written("set L:a_nose"), 100.0 / amplitude, 1e-12);
    EXPECT_EQ(g.gearPitchMoment, 0.0);  // no force below 1 m/s
    g_airData.groundSpeedMps = 15.0;
    Frames(1);
    EXPECT_EQ(Written("set L:a_nose"), 1.0);

    g.rightGearCollapsed = 1.0;
    g_airData.groundSpeedMps = 4.0;
    Frames(1);
    EXPECT_EQ(g.gearPitchMoment, 0.0);
}

// Before the first draw the amplitude is 0: the shake scale is 1, never
// the quotient by a zero amplitude.
TEST_F(GroundDamage, TheShakeScaleNeverDividesByAZeroAmplitude) {
    for (double gs : {0.0, 5.0, 15.0, 50.0}) {
        g_airData.groundSpeedMps = gs;
        Frames(1);
        EXPECT_EQ(Written("set L:a_nose"), 1.0) << gs;
        EXPECT_EQ(g_landingGear.gearPitchMoment, 0.0);
    }
}

// A flat tyre on a paved surface above 4 m/s throws sparks; the nose's only
// while its strut carries weight (keyframe above 100).
TEST_F(GroundDamage, FlatTyresThrowSparksOnPavedSurfaces) {
    LandingGearState& g = g_landingGear;
    g.noseWheelOverheated = g.leftWheelOverheated = 1.0;
    g_airData.groundSpeedMps = 5.0;
    Frames(1);
    EXPECT_EQ(Written("set L:NOSE_GEAR_SPARKS"), 1.0);
    EXPECT_EQ(Written("set L:LEFT_GEAR_SPARKS"), 1.0);
    EXPECT_EQ(Written("set L:RIGHT_GEAR_SPARKS"), 0.0);
    Legs(1.0, 1.0, 1.0, 100.0);
    Frames(1);
    EXPECT_EQ(Written("set L:NOSE_GEAR_SPARKS"), 0.0);
    EXPECT_EQ(Written("set L:LEFT_GEAR_SPARKS"), 1.0);
    Sim("SURFACE TYPE", "enum", 1.0);
    Frames(1);
    EXPECT_EQ(Written("set L:LEFT_GEAR_SPARKS"), 0.0);
}

}  // namespace
