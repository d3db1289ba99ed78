// Legs held without power, the emergency extension by gravity, the wheel
// brakes with their wear, the runway's condition and flat tyres, the gear
// doors and the reset while the simulation is off.
#include <cmath>

#include "tests/flightmodel/model/gear/gear_fixture.h"

namespace {

using PowerAndBrakes = GearTest;

constexpr int kEmergencyHandle = 54;  // L:LG_EMERG
constexpr int kDoorSwitch = 12;       // L:LG_DOOR_SW

// Captured while powered; without utility pressure (or either DC bus) a
// retracted leg is held there whatever the handle says, but not a leg out
// beyond 0.1, one the failure model holds, or any leg with the emergency
// handle pulled.
TEST_F(PowerAndBrakes, WithoutPowerARetractedLegIsHeldWhereItWasCaptured) {
    g_simState.onGround = 0.0;
    Sim("GEAR HANDLE POSITION", "bool", 0.0);
    Legs(0.05, 0.0, 0.5, 0.0);
    Frames(1);
    EXPECT_FALSE(WasWritten("def 243"));
    EXPECT_EQ(g_landingGear.noseCapturedPosition, 0.05);

    g_engines[0].hydraulicPressurePsi = 799.0;
    Legs(0.06, 0.0, 0.5, 0.0);  // the leg crept on: it goes back to where it was captured
    Sim("GEAR HANDLE POSITION", "bool", 1.0);
    Frames(1);
    EXPECT_EQ(Written("def 243"), 0.05);
    EXPECT_EQ(Written("def 244"), 0.0);
    EXPECT_FALSE(WasWritten("def 245"));

    g_engines[0].hydraulicPressurePsi = 3000.0;
    g_prxData.busPower[4] = 0.0;
    g_failureEffects.leftGearHeld = 1.0;
    g_failureEffects.leftGearHeldPosition = 0.02;
    Frames(1);
    EXPECT_EQ(Written("def 243"), 0.05);
    EXPECT_EQ(Written("def 244"), 0.02);  // the failure model's hold

    Fake().lvarsByIndex[kEmergencyHandle] = 1.0;
    g_simState.onGround = 1.0;  // on the ground the pulled handle lets nothing fall
    Frames(1);
    EXPECT_FALSE(WasWritten("def 243"));
}

// In the air the pulled emergency handle lowers every free leg from where
// it was captured at 0.05 of its travel per second per g (the g-load's
// trapezoid over the frame), up to 1; a leg already down stays down. The
// normal system is out until the handle is raised with pressure.
TEST_F(PowerAndBrakes, TheEmergencyHandleLetsTheLegsFallByGravity) {
    g_simState.onGround = 0.0;
    g_simState.gForce = 1.0;
    Legs(0.0, 1.0, 0.0, 0.0);
    Sim("GEAR HANDLE POSITION", "bool", 0.0);
    Frames(1);
    g_engines[0].hydraulicPressurePsi = 0.0;
    Fake().lvarsByIndex[kEmergencyHandle] = 1.0;
    Frames(1);
    EXPECT_EQ(g_landingGear.gearSystemArmed, 0.0);
    EXPECT_EQ(Written("def 243"), 0.05 * 0.5 * kDt);  // no acceleration in the frame before
    EXPECT_EQ(Written("def 244"), 1.0);
    Frames(1);
    EXPECT_NEAR(Written("def 243"), 0.05 * 1.5 * kDt, 1e-15);
    g_simState.gForce = 5.0;  // counted as 2 g
    Frames(1);
    EXPECT_NEAR(Written("def 245"), 0.05 * 1.5 * kDt + (0.05 + 0.1) * 0.5 * kDt, 1e-15);
    g_simState.gForce = 1.0;
    Frames(400);
    EXPECT_EQ(Written("def 243"), 1.0);
    EXPECT_EQ(Written("def 245"), 1.0);

    // Raising the handle brings the normal system back only with utility pressure.
    Fake().lvarsByIndex[kEmergencyHandle] = 0.0;
    Sim("GEAR HANDLE POSITION", "bool", 1.0);
    Frames(1);
    Sim("GEAR HANDLE POSITION", "bool", 0.0);
    Frames(1);
    EXPECT_EQ(g_landingGear.gearSystemArmed, 0.0);
    g_engines[0].hydraulicPressurePsi = 801.0;
    Sim("GEAR HANDLE POSITION", "bool", 1.0);
    Frames(1);
    Sim("GEAR HANDLE POSITION", "bool", 0.0);
    Frames(1);
    EXPECT_EQ(g_landingGear.gearSystemArmed, 1.0);
}

// Full braking at a standstill, three quarters from 0.5 m/s on; with the
// gear effects on, a flat tyre keeps a tenth and wet, icy and snowy
// runways keep 0.7, 0.55 and 0.4 once rolling (from 0.3 m/s); a condition
// the simulator does not have leaves the brakes as they were.
TEST_F(PowerAndBrakes, BrakesByGroundSpeedRunwayAndFlatTyre) {
    struct Case {
        double effects, gs, condition, leftFlat, left, right;
    };
    const Case cases[] = {
        {0.0, 0.0, 0.0, 0.0, 1.0, 0.5},
        {0.0, 1.0, 0.0, 0.0, 0.75, 0.375},
        {0.0, 1.0, 1.0, 1.0, 0.75, 0.375},
        {1.0, 0.0, 0.0, 0.0, 1.0, 0.5},
        {1.0, 1.0, 0.0, 1.0, 0.75 * (1.0 - 0.9), 0.375},
        {1.0, 1.0, 1.0, 0.0, 0.75 * 0.7, 0.375 * 0.7},
        {1.0, 1.0, 2.0, 0.0, 0.75 * 0.55, 0.375 * 0.55},
        {1.0, 1.0, 3.0, 0.0, 0.75 * 0.4, 0.375 * 0.4},
        {1.0, 0.2, 1.0, 0.0, 0.9 * 0.85, 0.45 * 0.85},
    };
    Fake().brakes[0] = 100.0;
    Fake().brakes[1] = 50.0;
    for (const Case& c : cases) {
        g_failureOptions.gearEffectsOn = c.effects;
        g_airData.groundSpeedMps = c.gs;
        g_simState.surfaceCondition = c.condition;
        g_landingGear.leftWheelOverheated = c.leftFlat;
        Frames(1);
        EXPECT_NEAR(Written("def 246"), c.left, 1e-15) << c.effects << " " << c.gs << " " << c.condition;
        EXPECT_NEAR(Written("def 247"), c.right, 1e-15) << c.effects << " " << c.gs << " " << c.condition;
    }
    g_simState.surfaceCondition = 7.0;
    Frames(1);
    EXPECT_FALSE(WasWritten("def 246"));
    EXPECT_FALSE(WasWritten("def 247"));
}

// A brake failure of severity 100 wears the brakes out within 10 s without
// pedal input, faster under pressure; the repair restores them at once.
TEST_F(PowerAndBrakes, AFailedBrakeSystemWearsOutUntilRepaired) {
    g_failureOptions.gearEffectsOn = 1.0;
    g_failureEffects.wheelBrakeFailure = 100.0;
    Frames(80);
    EXPECT_NEAR(g_landingGear.brakeHealth, 0.5, 1e-12);
    Frames(80);
    EXPECT_NEAR(g_landingGear.brakeHealth, 0.0, 1e-12);
    Fake().brakes[0] = Fake().brakes[1] = 100.0;
    Frames(1);
    EXPECT_EQ(Written("def 246"), 0.0);

    g_failureEffects.wheelBrakeFailure = 0.0;
    Frames(1);
    EXPECT_EQ(g_landingGear.brakeHealth, 1.0);
    EXPECT_EQ(Written("def 246"), 1.0);

    // Both pedals down take a fifth of the brakes per second on top.
    g_failureEffects.wheelBrakeFailure = 1.0;
    Frames(16);
    EXPECT_NEAR(g_landingGear.brakeHealth, 1.0 - 16 * (0.001 + 0.2) * kDt, 1e-12);
}

// The door switch at 1 with the handle down opens the doors in a second;
// otherwise they close at that rate, always on utility pressure and both
// DC buses. A collapsed leg's door and gear-down animations stay.
TEST_F(PowerAndBrakes, TheDoorsOpenInOneSecondAndCloseAtTheSameRate) {
    Fake().lvarsByIndex[kDoorSwitch] = 1.0;
    Frames(8);
    EXPECT_EQ(Written("set L:nose_door"), 50.0);
    Frames(8);
    EXPECT_EQ(g_landingGear.doorPosition, 100.0);
    EXPECT_EQ(Written("set L#275"), 100.0);
    EXPECT_EQ(Written("set L#277"), 100.0);
    EXPECT_EQ(Written("set L:L_L_GEAR_DOWN"), 100.0);
    Frames(1);
    EXPECT_FALSE(WasWritten("set L#276"));  // open: nothing moves
    EXPECT_EQ(Written("set L:nose_door"), 100.0);

    Sim("GEAR HANDLE POSITION", "bool", 0.0);
    g_landingGear.leftGearCollapsed = 1.0;
    Frames(4);
    EXPECT_EQ(Written("set L#275"), 75.0);
    EXPECT_FALSE(WasWritten("set L#276"));
    g_engines[0].hydraulicPressurePsi = 700.0;
    Frames(4);
    EXPECT_EQ(g_landingGear.doorPosition, 75.0);
    g_engines[0].hydraulicPressurePsi = 3000.0;
    Frames(12);
    EXPECT_EQ(g_landingGear.doorPosition, 0.0);
}

// While the simulation is off the gear's damage is undone; the jam count,
// the captured positions, the doors and the brakes' wear survive.
TEST_F(PowerAndBrakes, TheResetUndoesTheDamageButNotTheWear) {
    LandingGearState& g = g_landingGear;
    g.leftGearCollapsed = g.noseRoughDamage = g.rightWheelOverheated = g.gearFire = 1.0;
    g.leftOverheatThreshold = g.noseRoughThreshold = 7.0;
    g.leftEngineImpactDraw = 3.0;
    g.leftEngineImpactExtra = 4.0;
    g.gearSystemArmed = 0.0;
    g.brakeHealth = 0.25;
    g.jamReleaseCycles = 3.0;
    g.doorPosition = 40.0;
    g_failureEffects.noseGearHeldPosition = 0.4;
    g_simState.simOn = 0.0;
    Frames(1);
    EXPECT_EQ(Written("set L:LEFT_BRAKE_FAIL"), 0.0);
    EXPECT_EQ(Written("set L:RIGHT_BRAKE_FAIL"), 0.0);
    EXPECT_EQ(g.leftGearCollapsed + g.noseRoughDamage + g.rightWheelOverheated + g.gearFire, 0.0);
    EXPECT_EQ(g.leftOverheatThreshold, 100.0);
    EXPECT_EQ(g.noseRoughThreshold, 100.0);
    EXPECT_EQ(g.leftEngineImpactDraw, 100.0);
    EXPECT_EQ(g.leftEngineImpactExtra, 0.0);
    EXPECT_EQ(g.gearSystemArmed, 1.0);
    EXPECT_EQ(g_failureEffects.noseGearHeldPosition, 0.0);
    EXPECT_EQ(g.brakeHealth, 0.25);
    EXPECT_EQ(g.jamReleaseCycles, 3.0);
    EXPECT_EQ(g.noseCapturedPosition, 1.0);
}

}  // namespace
