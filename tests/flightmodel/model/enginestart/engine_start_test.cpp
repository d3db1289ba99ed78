// Engine start: the cold-and-dark start, the first frame of a flight, the
// combustion timers, the light-off chance, the start button and the
// throttle burst, the ground air start, flooding and the hot start.
#include <cmath>

#include "flightmodel/model/fuel/fuel_records.h"
#include "platform/crt.h"
#include "tests/flightmodel/model/enginestart/engine_start_fixture.h"

namespace {

using EngineStart = EngineStartTest;

// Both run switches off at the first frame: a cold-and-dark start, the
// mixtures and the simulator's engine speeds closed in the first frames,
// CD_START 1 for the first 6 s.
TEST_F(EngineStart, BothRunSwitchesOffAtTheFirstFrameStartColdAndDark) {
    Fake().customInputs[7] = Fake().customInputs[8] = 0.0;
    g_engineStart.engineStartupTimer = 0.0;
    g_simState.simOn = 0.0;
    Frames(1);
    g_simState.simOn = 1.0;
    for (const char* def : {"def 267", "def 268", "def 212", "def 213"}) EXPECT_EQ(Written(def), 0.0) << def;
    EXPECT_EQ(Written("set L:CD_START"), 1.0);
    EXPECT_EQ(g_engineStart.coldStartFlightControls, 1.0);
    Frames(96);  // 6 s of running simulation
    EXPECT_EQ(Written("set L:CD_START"), 1.0);
    Frames(1);
    EXPECT_EQ(Written("set L:CD_START"), 0.0);
    EXPECT_EQ(g_engineStart.coldStartFlightControls, 0.0);
}

// The check takes this frame's run switches: a module started afresh with
// the engines running (a ready-to-fly start, or a restart in flight) does
// not shut them down.
TEST_F(EngineStart, RunSwitchesOnInTheFirstFrameKeepTheEnginesRunning) {
    g_engineStart.engineStartupTimer = 0.0;
    g_simState.onGround = 0.0;
    for (int engine = 1; engine <= 2; ++engine) {
        Engine(engine, 90.0, true);
        Mixture(engine, 100.0);
    }
    Frames(2);
    EXPECT_EQ(Written("set L:CD_START"), 0.0);
    EXPECT_FALSE(WasWritten("def 267"));
    EXPECT_FALSE(WasWritten("def 212"));
    EXPECT_EQ(g_engines[0].combustion, 1.0);
    EXPECT_EQ(g_engines[1].combustion, 1.0);
}

// The first frame of a flight clears the engines' pooled fuel, damage, fire
// and burning time, the failure model's engine damages and nozzle
// failures, the start-up timer and the smoke.
TEST_F(EngineStart, TheFirstFrameOfAFlightClearsTheEngines) {
    for (EngineState& e : g_engines)
        e.flooding = e.bearingDamage = e.engineDamaged = e.engineFire = e.combustionTime = 3.0;
    FailureEffects& fx = g_failureEffects;
    fx.leftEngineDamage = fx.rightEngineDamage = fx.leftNozzleFailed = fx.rightNozzleFailed = 1.0;
    g_simState.simOn = 0.0;
    Frames(1);
    for (const EngineState& e : g_engines)
        EXPECT_EQ(e.flooding + e.bearingDamage + e.engineDamaged + e.engineFire + e.combustionTime, 0.0);
    EXPECT_EQ(fx.leftEngineDamage + fx.rightEngineDamage + fx.leftNozzleFailed + fx.rightNozzleFailed, 0.0);
    EXPECT_EQ(g_engineStart.engineStartupTimer, 0.0);
    EXPECT_EQ(Written("set L:SMK11"), 0.0);
    EXPECT_EQ(Written("set L:SMK12"), 0.0);
}

// A burning engine counts its burning time up to 5 s; the start-up
// indicator shows that an engine lit.
TEST_F(EngineStart, TheCombustionTimerCountsTheFirstFiveSeconds) {
    EXPECT_EQ(g_engineStart.startupIndicator, 10.0);
    Engine(1, 60.0, true);
    Frames(16);
    EXPECT_EQ(g_engines[0].combustionTime, 1.0);
    EXPECT_EQ(g_engines[1].combustionTime, 0.0);
    EXPECT_EQ(g_engineStart.startupIndicator, 15.0);
    Frames(100);
    EXPECT_EQ(g_engines[0].combustionTime, 5.0);
}

// The light-off chance per whole second of the start: the engine speed's
// place in its window (12 to 27 % low down, 17 to 21 % at 30000 ft), 30 up
// to 28000 ft and falling to 0 at 32000 ft, the fuel pressure with the boost
// pump on or the ambient pressure's share without.
TEST_F(EngineStart, TheLightOffChance) {
    struct Case {
        double altitudeFt, pressurePa, boost, speed, chance;
    };
    const Case cases[] = {
        {0.0, 101325.0, 1.0, 19.5, 30.0},
        {0.0, 101325.0, 1.0, 22.0, 20.0},
        {0.0, 101325.0, 1.0, 12.0, 0.0},
        {0.0, 101325.0, 1.0, 27.0, 0.0},
        {30000.0, 30090.0, 1.0, 19.0, 0.5},
        {30000.0, 30090.0, 1.0, 17.0, 0.0},
        {25000.0, 37600.0, 0.0, 18.5625, 30.0 * 37600.0 / 101325.0},
        {33000.0, 26200.0, 1.0, 19.0, 0.0},
    };
    for (const Case& c : cases) {
        g_airData.planeAltitudeFt = c.altitudeFt;
        g_airData.ambientPressurePa = c.pressurePa;
        Fake().lvarsByIndex[kLeftBoost] = c.boost;
        Engine(1, c.speed, false);
        Frames(1);
        EXPECT_NEAR(g_engineStartUnits[0].lightOffChance, c.chance, 1e-12)
            << c.altitudeFt << " ft, " << c.speed;
    }
}

// The start button arms the igniters for 30 s; at 19.5 % with the boost
// pump on each whole second draws 0..99 against the chance of 30: 31 % per
// second. The permit opens the simulator's mixture; pressing again starts
// the 30 s anew; light-off ends the start.
TEST_F(EngineStart, TheStartButtonArmsTheIgnitersForThirtySeconds) {
    Fake().lvarsByIndex[kLeftBoost] = 1.0;
    Engine(1, 19.5, false);
    EngineStartUnit& u = g_engineStartUnits[0];
    u.lightOffDraw = 99.0;  // no permit before the first draw
    u.drawSecond = 0.0;
    Mixture(1, 100.0);
    Frames(1);
    EXPECT_EQ(u.ignition, 0.0);
    EXPECT_EQ(Written("def 267"), 0.0);  // without a permit the mixture stays closed
    Mixture(1, 0.0);

    Fake().customInputs[5] = 1.0;
    Frames(1);
    Fake().customInputs[5] = 0.0;
    EXPECT_EQ(u.startArmed, 1.0);
    EXPECT_EQ(u.ignition, 1.0);
    EXPECT_EQ(u.groundPermit, 0.0);
    EXPECT_GT(g_engines[0].fuelFlowPph, 0.0);

    // The draws of the whole seconds, from the same seed.
    crt::srand(17);
    int second = 0;
    for (int s = 1; s <= 30 && second == 0; ++s)
        if (crt::rand() % 100 <= 30) second = s;
    ASSERT_GT(second, 0) << "a seed whose draws light within 30 s";
    crt::srand(17);
    Frames(16 * second - 1);
    EXPECT_EQ(u.groundPermit, 0.0);
    EXPECT_FALSE(WasWritten("def 267"));
    Frames(1);
    EXPECT_EQ(u.groundPermit, 1.0);
    EXPECT_EQ(Written("def 267"), 100.0);

    // The engine lights: the start is over.
    Engine(1, 22.0, true);
    Frames(1);
    EXPECT_EQ(u.startArmed + u.ignition + u.elapsed, 0.0);
}

TEST_F(EngineStart, TheIgnitersGoOffAfterThirtySecondsOrWithoutTheBus) {
    EngineStartUnit& u = g_engineStartUnits[0];
    Fake().customInputs[5] = 1.0;
    Frames(1);
    Fake().customInputs[5] = 0.0;
    Frames(160);
    Fake().customInputs[5] = 1.0;  // pressed again after 10 s: the 30 s start anew
    Frames(1);
    Fake().customInputs[5] = 0.0;
    Frames(16 * 30);
    EXPECT_EQ(u.ignition, 1.0);
    EXPECT_EQ(u.elapsed, 30.0);
    Frames(1);
    EXPECT_EQ(u.elapsed, 30.0625);
    EXPECT_EQ(u.ignition, 1.0);
    Frames(1);
    EXPECT_EQ(u.ignition, 0.0);
    EXPECT_EQ(u.startArmed, 0.0);

    Fake().customInputs[5] = 1.0;
    Frames(1);
    g_prxData.busPower[2] = 0.0;
    Frames(1);
    EXPECT_EQ(u.startArmed + u.ignition, 0.0);
}

// Advancing the throttle to 0.85 without the button arms the igniters for
// 30 s; retarding it below 0.85 abandons the attempt, and after the 30 s
// the next attempt needs the lever below 0.85 once more.
TEST_F(EngineStart, TheThrottleBurst) {
    EngineStartUnit& u = g_engineStartUnits[0];
    const auto lever = [](double throttle) { Fake().throttles[1] = throttle; };
    lever(90.0);  // 0.84 + 0.16 x 5 / 15
    Frames(1);
    EXPECT_EQ(u.burst, 1.0);
    EXPECT_EQ(u.burstLatch, 1.0);
    EXPECT_EQ(u.ignition, 1.0);
    lever(80.0);
    Frames(1);
    EXPECT_EQ(u.burst + u.burstLatch + u.ignition + u.elapsed, 0.0);

    lever(90.0);
    Frames(16 * 31);
    EXPECT_EQ(u.ignition, 0.0);
    EXPECT_EQ(u.burstLatch, 1.0);  // still advanced: no new burst
    Frames(1);
    EXPECT_EQ(u.burst, 0.0);
    lever(50.0);
    Frames(1);
    EXPECT_EQ(u.burstLatch, 0.0);
    lever(90.0);
    Frames(1);
    EXPECT_EQ(u.burst, 1.0);

    // Armed by the button, the lever advanced and retarded abandons the start too.
    SetUp();
    Fake().customInputs[5] = 1.0;
    Frames(1);
    Fake().customInputs[5] = 0.0;
    lever(90.0);
    Frames(1);
    EXPECT_EQ(u.burst, 1.0);
    lever(80.0);
    Frames(1);
    EXPECT_EQ(u.startArmed + u.burst + u.ignition, 0.0);
}

// A ground cart with the air starter on turns the selected engine while it
// does not burn, the starter indication on; after 49 s the selection ends.
// Once both engines burn above 45 % the selection ends and 30 s later the
// air starter switches off. Without a cart both are off every frame.
TEST_F(EngineStart, TheGroundAirStart) {
    Fake().lvarsByIndex[kGroundAirCart] = 1.0;
    Fake().customInputs[12] = 1.0;
    Fake().customInputs[13] = 1.0;
    Frames(1);
    EXPECT_EQ(g_engineStartUnits[0].airStartMotoring, 1.0);
    EXPECT_EQ(g_engineStartUnits[1].airStartMotoring, 0.0);
    EXPECT_EQ(Written("set L:STARTER1"), 1.0);
    EXPECT_EQ(Written("set L:STARTER2"), 0.0);
    Frames(16 * 49 - 1);
    EXPECT_FALSE(WasWritten("set custom 13"));
    Frames(1);
    EXPECT_EQ(Written("set custom 13"), 0.0);
    EXPECT_EQ(g_engineStartUnits[0].airStartTimer, 49.0625);
    Frames(1);
    EXPECT_EQ(g_engineStartUnits[0].airStartMotoring, 0.0);  // the selection ended

    Fake().customInputs[13] = 2.0;
    Frames(1);
    EXPECT_EQ(Written("set L:STARTER2"), 1.0);
    for (int engine = 1; engine <= 2; ++engine) Engine(engine, 50.0, true);
    Frames(1);
    EXPECT_EQ(Written("set custom 13"), 0.0);
    EXPECT_EQ(Written("set L:STARTER2"), 0.0);
    Frames(16 * 30 - 1);
    EXPECT_FALSE(WasWritten("set custom 12"));
    Frames(1);
    EXPECT_EQ(Written("set custom 12"), 0.0);

    Fake().lvarsByIndex[kGroundAirCart] = 0.0;
    Fake().customInputs[12] = 1.0;
    Frames(1);
    EXPECT_EQ(Written("set custom 12"), 0.0);
    EXPECT_EQ(Written("set custom 13"), 0.0);
    EXPECT_EQ(g_engineStart.bothEnginesRunningTimer, 0.0);
}

// With realistic engines, fuel pools in an engine that is fed but does not
// burn and drains at 1 lb in 15 s with the fuel off; an engine that lights
// on the ground with fuel pooled catches fire with a chance growing from
// 0.1 % at 1.5 lb to 90 % at 15 lb.
TEST_F(EngineStart, FloodingAndTheHotStart) {
    g_failureOptions.realisticEnginesOn = 1.0;
    Engine(1, 12.0, false);  // starting flow 250 pph
    Frames(1);               // the starting flow of the frame before
    Frames(144);
    EXPECT_NEAR(g_engines[0].flooding, 144 * 250.0 / 3600.0 * kDt, 1e-9);
    Fake().lvarsByIndex[kLeftFuelCut] = 0.0;
    Frames(16);
    EXPECT_NEAR(g_engines[0].flooding, 144 * 250.0 / 3600.0 * kDt - 1.0 / 15.0, 1e-9);

    g_engines[0].flooding = 15.0;
    crt::srand(9);
    const double draw = (crt::rand() % 1000) / 10.0;
    crt::srand(9);
    Engine(1, 25.0, true);
    Frames(1);
    EXPECT_EQ(g_engineStartUnits[0].hotStartDraw, draw);
    EXPECT_EQ(g_engineStartUnits[0].hotStartChance, 90.0);
    EXPECT_EQ(g_engines[0].engineFire, 90.0 >= draw ? 1.0 : 0.0);
    EXPECT_EQ(g_engines[0].flooding, 0.0);

    g_failureOptions.realisticEnginesOn = 0.0;
    Engine(1, 12.0, false);
    Fake().lvarsByIndex[kLeftFuelCut] = 1.0;
    Frames(32);
    EXPECT_EQ(g_engines[0].flooding, 0.0);
}

}  // namespace
