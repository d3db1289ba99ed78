// The engine malfunctions that are not stalls: the oil leak after an oil
// failure and the oil supply under negative g, bearing damage from the
// failure model's damage events with its effects on the engine speed and
// the exhaust temperature, engine fires and their blow-out, and what the
// first frame of a flight clears.
#include <gtest/gtest.h>

#include "flightmodel/model/caution/caution_records.h"
#include "tests/flightmodel/model/failures/malfunction_fixture.h"

namespace {

using Malfunctions = MalfunctionTest;

constexpr double kBaseOilPsi = 50.0;  // at 90 %: the offset of 1.0 plus 49

// A leak time of 100 s: the oil pressure falls linearly to 0 in 100 s;
// repairing the failure restores it at once. The leak time is drawn at the
// failure, 30 s plus a whole draw below 540.
TEST_F(Malfunctions, AnOilFailureLeaksTheOilAwayInItsLeakTime) {
    Frames(2);  // the pressure takes the speed of the frame before
    EXPECT_EQ(g_engines[0].oilPressurePsi, kBaseOilPsi);

    g_failureEffects.leftOilFailed = 1.0;
    SeedWhoseFirstDraw([](int r) { return r % 540 == 70; });
    Frames(1);
    EXPECT_EQ(g_engineMalfunctions[0].leakTimeS, 100.0);
    Frames(799);  // 50 s
    EXPECT_NEAR(g_engines[0].oilPressurePsi, 25.0, 1e-9);
    EXPECT_EQ(g_engines[1].oilPressurePsi, kBaseOilPsi);
    Frames(800);
    EXPECT_NEAR(g_engines[0].oilPressurePsi, 0.0, 1e-9);
    Frames(16);
    EXPECT_EQ(g_engines[0].oilQuantityFactor, 0.0);

    g_failureEffects.leftOilFailed = 0.0;
    Frames(1);
    EXPECT_EQ(g_engines[0].oilPressurePsi, kBaseOilPsi);

    // Each new failure draws its leak time anew.
    for (int draw : {0, 539}) {
        g_failureEffects.leftOilFailed = 0.0;
        Frames(1);
        g_failureEffects.leftOilFailed = 1.0;
        SeedWhoseFirstDraw([draw](int r) { return r % 540 == draw; });
        Frames(1);
        EXPECT_EQ(g_engineMalfunctions[0].leakTimeS, draw + 30.0);
    }
}

// With realistic engines, under zero or negative g the supply falls by
// 1/30 per second at -1 g and 1/20 at -0.5 g; it recovers by 0.1 per second
// in positive g and always without realistic engines. Both engines' oil
// pressure falls with it.
TEST_F(Malfunctions, TheOilSupplyRunsDryUnderNegativeG) {
    struct Case {
        double loadFactor, realistic, supplyBefore, supplyAfter3s;
    };
    const Case cases[] = {
        {-1.0, 1.0, 1.0, 0.9}, {-0.5, 1.0, 1.0, 0.85}, {0.0, 1.0, 1.0, 0.7},
        {0.1, 1.0, 0.5, 0.8},  {-1.0, 0.0, 0.5, 0.8},  {-1.0, 0.0, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        SetUp();
        g_failureOptions.realisticEnginesOn = c.realistic;
        g_flightControls.normalLoadFactor = c.loadFactor;
        g_engineModel.oilSupply = c.supplyBefore;
        g_engines[0].engineSpeed = g_engines[1].engineSpeed = 90.0;
        Frames(48);
        EXPECT_NEAR(g_engineModel.oilSupply, c.supplyAfter3s, 1e-12) << c.loadFactor;
        for (const EngineState& e : g_engines)
            EXPECT_NEAR(e.oilPressurePsi, kBaseOilPsi * c.supplyAfter3s, 1e-9) << c.loadFactor;
    }
}

// A rise of the failure model's damage level on a burning engine damages
// its bearings: 1 to 25 % at level 1, 26 to 75 % at level 2, 76 to 100 % at
// any other level, never less than before. The rise is reported for one
// frame also when nothing is damaged (not burning, or without realistic
// engines).
TEST_F(Malfunctions, ADamageEventDamagesTheBearingsOfABurningEngine) {
    struct Case {
        double level, before;
        int draw;  // the remainder of the level's range the draw gives
        double after;
    };
    const Case cases[] = {
        {1.0, 0.0, 0, 1.0},    {1.0, 0.0, 24, 25.0},   {2.0, 30.0, 0, 30.0}, {2.0, 30.0, 49, 75.0},
        {2.0, 30.0, 10, 36.0}, {3.0, 80.0, 24, 100.0}, {1.5, 0.0, 0, 76.0},
    };
    for (const Case& c : cases) {
        SetUp();
        EngineState& e = g_engines[0];
        e.bearingDamage = c.before;
        g_failureEffects.leftEngineDamage = c.level;
        const int range = c.level == 2.0 ? 50 : 25;
        SeedWhoseFirstDraw([&](int r) { return r % range == c.draw; });
        Frames(1);
        EXPECT_EQ(e.bearingDamage, c.after) << c.level << " " << c.draw;
        EXPECT_EQ(e.engineDamaged, 1.0);
        EXPECT_EQ(e.damageRise, c.level);
        EXPECT_EQ(g_engines[1].damageRise, 0.0);
        Frames(1);
        EXPECT_EQ(e.damageRise, 0.0);
        EXPECT_EQ(e.bearingDamage, c.after);
    }
    for (int cause = 0; cause < 2; ++cause) {
        SetUp();
        if (cause == 0) Engine(2, 90.0, false);
        if (cause == 1) g_failureOptions.realisticEnginesOn = 0.0;
        g_failureEffects.rightEngineDamage = 2.0;
        Frames(1);
        EXPECT_EQ(g_engines[1].damageRise, 2.0) << cause;
        EXPECT_EQ(g_engines[1].bearingDamage, 0.0) << cause;
        EXPECT_EQ(g_engines[1].engineDamaged, 0.0) << cause;
    }
}

// Damaged bearings slow the engine by a quarter of the damage: exactly so
// while it does not burn; a burning damaged engine jitters around that
// speed. The engine speed takes the factor of the previous frame.
TEST_F(Malfunctions, DamagedBearingsSlowTheEngine) {
    EngineState& e = g_engines[0];
    e.bearingDamage = 60.0;
    e.engineDamaged = 1.0;
    Engine(1, 90.0, false);
    Frames(2);
    EXPECT_EQ(e.bearingDamageFactor, 0.85);
    EXPECT_DOUBLE_EQ(e.engineSpeed, 90.0 * 0.85);

    Engine(1, 90.0, true);
    crt::srand(5);
    Frames(320);
    double sum = 0.0, low = 2.0, high = 0.0;
    const int frames = 1920;  // 2 minutes
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        sum += e.bearingDamageFactor;
        low = std::fmin(low, e.bearingDamageFactor);
        high = std::fmax(high, e.bearingDamageFactor);
    }
    EXPECT_NEAR(sum / frames, 0.85, 0.05);
    EXPECT_LT(low, 0.8);  // it jitters
    EXPECT_GT(high, 0.9);
    EXPECT_EQ(g_engines[1].bearingDamageFactor, 1.0);  // undamaged
}

// The exhaust temperature rises by the simulator's temperature x 1.15 x the
// damage's share (0 up to 10 % bearing damage, 0.4 from 75 % on), and by
// 100 to 200 C with the fire's draw while the engine is on fire; the rise
// settles within a time constant of 5 s.
TEST_F(Malfunctions, BearingDamageAndFireRaiseTheExhaustTemperature) {
    struct Case {
        double bearing, fire, fireDraw, rise;
    };
    const Case cases[] = {
        {10.0, 0.0, 100.0, 0.0},    {42.5, 0.0, 100.0, 115.0}, {75.0, 0.0, 100.0, 230.0},
        {100.0, 0.0, 100.0, 230.0}, {75.0, 1.0, 100.0, 430.0}, {0.0, 1.0, 50.0, 150.0},
    };
    for (const Case& c : cases) {
        SetUp();
        Engine(1, 40.0, false);  // stopped: no damage event, no blow-out at a standstill
        Fake().simVars["A:GENERAL ENG EXHAUST GAS TEMPERATURE:1, Celsius"] = 500.0;
        g_engines[0].bearingDamage = c.bearing;
        g_engines[0].engineFire = c.fire;
        g_engineMalfunctions[0].fireDraw = c.fireDraw;
        Frames(3200);  // 200 s
        EXPECT_NEAR(g_engines[0].egtDamageRiseC, c.rise, 1e-9) << c.bearing << " " << c.fire;
        EXPECT_EQ(g_engines[0].engineFire, c.fire);
    }
}

// The fire's chance per whole second is 100 x the cube of the bearing
// damage x 0.5 at 60 % up to 1 at 90 %, against a draw of 1 to 100: at 75 %
// damage and 90 % speed 42.2, so 42 % per second. Beyond 75 % the engine
// seizes before its fire can start (the flame-out rules run first).
TEST_F(Malfunctions, ADamagedEngineCatchesFireByChance) {
    EngineState& e = g_engines[0];
    EngineMalfunctionUnit& m = g_engineMalfunctions[0];
    e.bearingDamage = 75.0;
    e.engineDamaged = 1.0;
    for (double draw : {43.0, 42.0}) {
        m.fireDraw = draw;  // held between whole seconds
        e.bearingDamageFactor = 1.0;
        Frames(1);
        EXPECT_EQ(e.engineSpeed, 90.0);
        EXPECT_EQ(e.engineFire, draw == 42.0 ? 1.0 : 0.0) << draw;
        EXPECT_EQ(Written("def 248"), e.engineFire);
        EXPECT_EQ(Written("def 249"), 0.0);
    }
    g_failureModel.secondsElapsed = 1.0;
    crt::srand(3);
    int fires = 0;
    const int seconds = 2000;
    for (int i = 0; i < seconds; ++i) {
        e.engineFire = 0.0;
        e.bearingDamageFactor = 1.0;
        Frames(1);
        fires += e.engineFire == 1.0 ? 1 : 0;
        EXPECT_GE(m.fireDraw, 1.0);
        EXPECT_LE(m.fireDraw, 100.0);
    }
    EXPECT_NEAR(fires / static_cast<double>(seconds), 0.42, 0.04);

    e.engineFire = 0.0;
    e.bearingDamage = 80.0;
    m.fireDraw = 1.0;
    g_failureModel.secondsElapsed = 0.0;
    Frames(1);
    EXPECT_EQ(e.combustion, 0.0);
    EXPECT_EQ(e.engineFire, 0.0);

    // Without realistic engines no fire starts.
    g_failureOptions.realisticEnginesOn = 0.0;
    e.bearingDamage = 75.0;
    Frames(1);
    EXPECT_EQ(e.combustion, 1.0);
    EXPECT_EQ(e.engineFire, 0.0);
}

// A fire on an engine that no longer burns is blown out by 300 kt of
// equivalent airspeed with a 60 % chance per second, never below 50 kt.
TEST_F(Malfunctions, TheAirflowBlowsTheFireOutOfAStoppedEngine) {
    Engine(1, 40.0, false);
    EngineState& e = g_engines[0];
    EngineMalfunctionUnit& m = g_engineMalfunctions[0];
    struct Case {
        double keas, draw;
        bool out;
    };
    const Case cases[] = {{300.0, 61.0, false}, {300.0, 60.0, true}, {49.0, 1.0, false}, {175.0, 30.0, true}};
    for (const Case& c : cases) {
        g_airData.keasKt = c.keas;
        e.engineFire = 1.0;
        m.blowOutDraw = c.draw;
        Frames(1);
        EXPECT_EQ(e.engineFire, c.out ? 0.0 : 1.0) << c.keas << " " << c.draw;
    }
    // Also without realistic engines (a fire of the hard landing).
    g_failureOptions.realisticEnginesOn = 0.0;
    g_airData.keasKt = 300.0;
    g_failureModel.secondsElapsed = 1.0;
    crt::srand(11);
    int out = 0;
    const int seconds = 2000;
    for (int i = 0; i < seconds; ++i) {
        e.engineFire = 1.0;
        Frames(1);
        out += e.engineFire == 0.0 ? 1 : 0;
    }
    EXPECT_NEAR(out / static_cast<double>(seconds), 0.6, 0.04);
    g_airData.keasKt = 49.0;
    e.engineFire = 1.0;
    Frames(200);
    EXPECT_EQ(e.engineFire, 1.0);
}

// The first frame of a flight clears the locked stalls, the stall bangs
// and the master caution with its timer and count, besides the damage.
TEST_F(Malfunctions, TheFirstFrameOfAFlightClearsStallsAndTheMasterCaution) {
    for (EngineState& e : g_engines) e.compressorStall = 1.0;
    for (EngineMalfunctionUnit& m : g_engineMalfunctions) m.bangCount = 7.0;
    CautionPanelState& c = g_cautionPanel;
    c.masterCautionLatched = 1.0;
    c.masterCautionTimer = 8.0;
    c.previousCautionCount = 3.0;
    g_simState.simOn = 0.0;
    Frames(1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(g_engines[i].compressorStall, 0.0) << i;
        EXPECT_EQ(g_engineMalfunctions[i].bangCount, 0.0) << i;
    }
    EXPECT_EQ(c.masterCautionLatched, 0.0);
    EXPECT_EQ(c.masterCautionTimer, kDt);  // counted in the same frame
    EXPECT_EQ(c.previousCautionCount, 0.0);
}

}  // namespace
