// How an engine stops: the flame-out rules, the simulator's engine brought
// in line, and an engine that does not burn giving no thrust (stopped,
// flamed out and still turning, or motored before light-off).
#include "flightmodel/model/gear/gear_records.h"
#include "tests/flightmodel/model/enginestart/engine_start_fixture.h"

namespace {

using FlameOut = EngineStartTest;

// The first rule that applies stops the engine for the rest of the frame: a
// seized engine (damaged, bearings beyond 75 %), the run switch in OFF, an
// empty feed line, the DC bus without power once the engine's generator is
// off and the first second has passed, a fire from the landing gear. A
// seized engine and the gear fire also switch the igniters off.
TEST_F(FlameOut, TheFlameOutRules) {
    struct Case {
        const char* what;
        double damaged, bearing, runFlag, feedLine, bus, generator, startupTimer, gearFire;
        bool stops;
    };
    const Case cases[] = {
        {"running", 0.0, 0.0, 1.0, 1.0, 1.0, 0.0, 20.0, 0.0, false},
        {"seized", 1.0, 76.0, 1.0, 1.0, 1.0, 0.0, 20.0, 0.0, true},
        {"damaged at 75 %", 1.0, 75.0, 1.0, 1.0, 1.0, 0.0, 20.0, 0.0, false},
        {"run switch off", 0.0, 0.0, 0.0, 1.0, 1.0, 0.0, 20.0, 0.0, true},
        {"run switch unbound", 0.0, 0.0, -1.0, 1.0, 1.0, 0.0, 20.0, 0.0, false},
        {"feed line empty", 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, 20.0, 0.0, true},
        {"no DC bus", 0.0, 0.0, 1.0, 1.0, 0.0, 0.0, 20.0, 0.0, true},
        {"no DC bus, generator on", 0.0, 0.0, 1.0, 1.0, 0.0, 1.0, 20.0, 0.0, false},
        {"no DC bus in the first second", 0.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.5, 0.0, false},
        {"gear fire", 0.0, 0.0, 1.0, 1.0, 1.0, 0.0, 20.0, 1.0, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Engine(1, 60.0, true);
        EngineState& e = g_engines[0];
        e.engineDamaged = c.damaged;
        e.bearingDamage = c.bearing;
        Fake().customInputs[7] = c.runFlag;
        g_prxData.busPower[2] = c.bus;
        g_electrical.leftGeneratorOn = c.generator;
        g_engineStart.engineStartupTimer = c.startupTimer - kDt;
        g_landingGear.gearFire = c.gearFire;
        e.fuelFeedLine = c.feedLine;
        Frames(1);
        EXPECT_EQ(e.combustion, c.stops ? 0.0 : 1.0) << c.what;
        EXPECT_EQ(e.simCombustion, 1.0) << c.what;
        EXPECT_EQ(e.flameOutPulse, 0.0) << c.what;
        EXPECT_EQ(g_engines[1].combustion, 0.0);
    }
    // During a start the seized engine and the gear fire switch the igniters off.
    for (int cause = 0; cause < 3; ++cause) {
        SetUp();
        g_engines[0].engineDamaged = cause == 1 ? 1.0 : 0.0;
        g_engines[0].bearingDamage = cause == 1 ? 80.0 : 0.0;
        g_landingGear.gearFire = cause == 2 ? 1.0 : 0.0;
        Fake().customInputs[5] = 1.0;
        Frames(1);
        EXPECT_EQ(g_engineStartUnits[0].ignition, cause == 0 ? 1.0 : 0.0) << cause;
    }
}

// While the model has stopped an engine that the simulator still burns, the
// mixture is closed once that has lasted more than 0.1 s.
TEST_F(FlameOut, TheSimulatorsMixtureClosesAfterATenthOfASecond) {
    Engine(1, 60.0, true);
    Mixture(1, 100.0);
    Fake().customInputs[7] = 0.0;
    Frames(1);
    EXPECT_FALSE(WasWritten("def 267"));
    EXPECT_EQ(g_engineStartUnits[0].simSyncTimer, 0.0625);
    Frames(1);
    EXPECT_EQ(Written("def 267"), 0.0);
    Engine(1, 58.0, false);  // the simulator stopped
    Frames(1);
    EXPECT_EQ(g_engineStartUnits[0].simSyncTimer, 0.0);
}

// An engine that does not burn gives no thrust, however fast it turns: the
// thrust fraction's table does not fall below 0.06, which at sea level
// would be about 127 lbf of military thrust.
TEST_F(FlameOut, AnEngineThatDoesNotBurnGivesNoThrust) {
    // Stopped, turned by the starter to 22 % before light-off, igniters on.
    Fake().customInputs[5] = 1.0;
    Engine(1, 22.0, false);
    Frames(2);
    EXPECT_EQ(g_engineStartUnits[0].ignition, 1.0);
    EXPECT_EQ(g_engines[0].thrustFraction, 0.06);
    EXPECT_EQ(g_engines[0].thrustN, 0.0);
    EXPECT_NEAR(g_engines[0].fuelFlowPph, 150.0 + 200.0 * 22.0 / 24.0, 1e-9);  // the starting flow
    EXPECT_EQ(g_engines[1].thrustN, 0.0);

    // Running at 90 %, then the fuel shutoff closed: the feed line empties,
    // the engine flames out, the simulator's stops within a frame of the
    // mixture closing, and the still turning engine gives nothing.
    Engine(1, 90.0, true);
    Frames(16);
    const double running = g_engines[0].thrustN;
    EXPECT_GT(running, 4000.0);
    const double flow = g_engines[0].fuelFlowPph;
    Fake().lvarsByIndex[kLeftFuelCut] = 0.0;
    int frames = 0;
    while (g_engines[0].combustion == 1.0 && frames < 1000) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames * kDt, 3600.0 / flow, 2.0 * kDt);
    Frames(2);
    EXPECT_EQ(Written("def 267"), 0.0);
    Engine(1, 90.0, false);
    Frames(1);
    EXPECT_EQ(g_engines[0].engineSpeed, 90.0);
    EXPECT_EQ(g_engines[0].thrustN, 0.0);
    EXPECT_EQ(g_engines[0].fuelFlowPph, 0.0);  // the fuel cut off
}

}  // namespace
