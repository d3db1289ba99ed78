#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/tables/engine_tables.h"
#include "flightmodel/model/tables/table.h"
#include "flightmodel/model/tables/table_groups.h"
#include "flightmodel/sound/sound_records.h"
#include "interface/prx_data_block.h"
#include "platform/crt.h"
#include "tests/flightmodel/model/fake_exports.h"

namespace {

constexpr double kDt = 0.0625;
constexpr double kLbfToN = 0.4536 * 9.806;
// 20 s: the engine lags have settled far below a part in 1e12 (the 2-s intake lag has not).
constexpr int kSteady = 320;
constexpr int kAntiIceSwitch = 135;  // L:ENG_ANTIICE

std::string Indexed(const char* name, int engine, const char* unit) {
    return std::string("A:") + name + ":" + std::to_string(engine) + ", " + unit;
}

// |a - b| within a part in 1e9 of b.
void ExpectClose(double a, double b, const std::string& what) {
    EXPECT_NEAR(a, b, 1e-9 * std::fabs(b) + 1e-12) << what;
}

class EngineFrameTest : public testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        FreeEngineTables();
        ResetModel();
    }
    // Everything as at load, then the fixture's flight condition.
    static void Start() {
        ResetModel();
        InstallFakeExports();
        Fake().namedReadBack = true;
        BuildEngineTables();
        g_simState.dt = kDt;
        g_simState.simOn = 1.0;
        g_simState.onGround = 1.0;
        // Sea level, standard day, at rest; AC power and the DC bus on, both
        // run switches on and both fuel shutoff valves open.
        g_airData.ambientTempK = 288.15;
        g_airData.ramAirTempC = 15.0;
        g_electrical.acPowerAvailable = 1.0;
        g_prxData.busPower[2] = 1.0;
        Fake().customInputs[7] = Fake().customInputs[8] = 1.0;
        Fake().lvarsByIndex[47] = Fake().lvarsByIndex[49] = 1.0;
        for (int engine = 1; engine <= 2; ++engine) Engine(engine, 100.0, true);
    }
    // The simulator's engine: its corrected N2 and whether it burns.
    static void Engine(int engine, double correctedN2, bool burning) {
        Fake().simVars[Indexed("TURB ENG CORRECTED N2", engine, "percent")] = correctedN2;
        Fake().simVars[Indexed("GENERAL ENG COMBUSTION", engine, "bool")] = burning ? 1.0 : 0.0;
    }
    static void Throttles(double left, double right) {
        Fake().throttles[1] = left;
        Fake().throttles[2] = right;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Fake().calls.clear();
            EngineFrame();
        }
    }
    // The last value written under this label in the last frame ("set L:NAME", "set L#N", "def N").
    static double Written(const std::string& what) {
        const double value = Fake().Last(what);
        if (std::isnan(value)) ADD_FAILURE() << "no write " << what;
        return value;
    }
    static bool WasWritten(const std::string& what) { return !std::isnan(Fake().Last(what)); }
};

TEST_F(EngineFrameTest, ReadsAndWritesInOrder) {
    Throttles(85.0, 100.0);
    Frames(1);
    const std::vector<std::string> reads = {
        "A:GENERAL ENG COMBUSTION:1, bool",
        "A:GENERAL ENG COMBUSTION:2, bool",
        "A:TURB ENG FUEL FLOW PPH:1, Pounds per hour",
        "A:TURB ENG FUEL FLOW PPH:2, Pounds per hour",
        "A:GENERAL ENG STARTER ACTIVE:1, bool",
        "A:GENERAL ENG STARTER ACTIVE:2, bool",
        "A:GENERAL ENG MIXTURE LEVER POSITION:1, percent",
        "A:GENERAL ENG MIXTURE LEVER POSITION:2, percent",
        "A:FUEL TANK LEFT AUX QUANTITY, gallons",
        "A:FUEL TANK RIGHT AUX QUANTITY, gallons",
        "A:FUEL TOTAL QUANTITY WEIGHT, pounds",
        "L:FUELSLIDER, enum",
        "A:ENGINE CONTROL SELECT, mask",
        "A:TURB ENG CORRECTED N2:1, percent",
        "A:TURB ENG CORRECTED N2:2, percent",
        "A:GENERAL ENG EXHAUST GAS TEMPERATURE:1, Celsius",
        "A:GENERAL ENG EXHAUST GAS TEMPERATURE:2, Celsius",
    };
    EXPECT_EQ(Fake().Reads(), reads);
    std::vector<std::string> writes;
    for (const FakeExports::Call& c : Fake().Writes()) writes.push_back(c.what);
    // Without a ground cart the air starter and its selection are off; the
    // fire flags come before the afterburner flames.
    std::vector<std::string> expected = {
        "set L:CD_START", "set L:deltaoil1", "set L:FUELSLIDER", "set L:selector", "set L:pl1_raw",
        "set L:pl2_raw",  "set L:pl1",       "set L:pl2",        "def 263",        "def 264",
        "set custom 12",  "set custom 13",   "def 248",          "def 249",        "def 285",
        "def 286",        "set L#1",         "set L#2",          "set L:STARTER1", "set L:STARTER2",
    };
    // The gauges (the hydraulic ones stay unwritten without the left and
    // right AC buses), the fuel panel's lights, the master caution, then the
    // caution and fire lights, front and rear.
    for (int index : {113, 114, 115, 117, 124, 125, 121, 122, 271, 272, 119, 120, 126, 127})
        expected.push_back("set L#" + std::to_string(index));
    for (const char* write :
         {"set light 40", "set light 41", "set light 42", "set L:caution_count_dot", "set L:CM_MCAUTION",
          "set L:wca_latched", "set light 10", "set light 30", "set L:warning_test_sw"})
        expected.push_back(write);
    for (int light : {0, 1, 2, 3, 4, 5, 6, 8, 9, 7, 11, 12}) {
        expected.push_back("set light " + std::to_string(light));
        expected.push_back("set light " + std::to_string(light + 20));
    }
    EXPECT_EQ(writes, expected);
    EXPECT_EQ(Written("set L:pl1_raw"), 85.0);
    EXPECT_EQ(Written("set L:pl2_raw"), 100.0);
}

// Up to the afterburner detent at 85 % of throttle travel the lever runs to
// 0.84, beyond it to 1.0; the throttle animation runs 10..90..110.
TEST_F(EngineFrameTest, TheLeverMapBendsAtTheDetent) {
    struct Case {
        double throttle, lever, animation;
    };
    const Case cases[] = {
        {0.0, 0.0, 10.0},
        {42.5, 0.42, 49.52941176470588},
        {85.0, 0.84, 89.05882352941177},
        {92.5, 0.92, 99.33333333333333},
        {100.0, 1.0, 110.0},
        {120.0, 1.0, 110.0},
        {-1.0, 0.0, 10.0},  // an unbound throttle
    };
    for (const Case& c : cases) {
        Throttles(c.throttle, c.throttle);
        Frames(1);
        const std::string at = "throttle " + std::to_string(c.throttle);
        ExpectClose(g_engines[0].powerLever, c.lever, at);
        ExpectClose(g_engines[1].powerLever, c.lever, at);
        ExpectClose(Written("set L:pl1"), c.lever, at);
        ExpectClose(Written("def 263"), c.lever, at);
        ExpectClose(Written("def 264"), c.lever, at);
        ExpectClose(Written("set L#1"), c.animation, at);
        ExpectClose(Written("set L#2"), c.animation, at);
    }
}

TEST_F(EngineFrameTest, EngineControlSelectAndRunSwitches) {
    struct Case {
        double select, rightRunFlag, left, right, rightAnimation;
    };
    const Case cases[] = {
        {0.0, 1.0, 0.84, 0.42, 49.52941176470588},  // independent engines
        {1.0, 1.0, 0.84, 0.84, 89.05882352941177},  // both follow throttle 1
        {2.0, 1.0, 0.42, 0.42, 49.52941176470588},  // both follow throttle 2
        {1.0, 0.0, 0.84, 0.0, 0.0},                 // the run switch in OFF still holds its engine at 0
        {3.0, -1.0, 0.84, 0.42, 0.0},               // CustomInput unbound: no OFF, and no animation
    };
    Throttles(85.0, 42.5);
    for (const Case& c : cases) {
        Fake().simVars["A:ENGINE CONTROL SELECT, mask"] = c.select;
        Fake().customInputs[8] = c.rightRunFlag;
        Frames(1);
        const std::string at =
            "select " + std::to_string(c.select) + " run " + std::to_string(c.rightRunFlag);
        EXPECT_EQ(Written("set L:selector"), c.select) << at;
        ExpectClose(g_engines[0].powerLever, c.left, at);
        ExpectClose(g_engines[1].powerLever, c.right, at);
        ExpectClose(Written("def 264"), c.right, at);
        ExpectClose(Written("set L#2"), c.rightAnimation, at);
    }
}

// At sea level on a standard day at rest, both engines at 100 %: steady
// thrust, fuel flow, exhaust temperature and nozzle at the military setting
// (throttle at the detent) and in full afterburner.
TEST_F(EngineFrameTest, SteadyStateAtMilitaryAndFullAfterburner) {
    struct Case {
        const char* name;
        double throttle;
        double thrustLbf;  // MILTHRUST or MAXTHRUST at Mach 0 and 0 ft
        double sfc;        // MIL_SFC0k at Mach 0 and thrust fraction 1, or MAX_SFC at Mach 0 and 0 ft
        double afterburner, nozzle, flame, stageLeft, stageRight, animation;
    };
    const Case cases[] = {
        {"military", 85.0, 2116.7, 1.1036, 0.0, 10.0, 0.0, 0.0, 0.0, 89.05882352941177},
        {"full afterburner", 100.0, 3193.8, 2.21, 1.0, 85.0, 100.0, 9.0, 10.0, 110.0},
    };
    for (const Case& c : cases) {
        Start();
        Throttles(c.throttle, c.throttle);
        Frames(kSteady);
        for (int i = 0; i < 2; ++i) {
            const EngineState& e = g_engines[i];
            const std::string at = std::string(c.name) + ", engine " + std::to_string(i + 1);
            EXPECT_EQ(e.engineSpeed, 100.0) << at;
            EXPECT_EQ(e.thrustFraction, 1.0) << at;
            ExpectClose(e.afterburnerFraction, c.afterburner, at);
            const double thrustN = c.thrustLbf * kLbfToN;
            ExpectClose(e.thrustN, thrustN, at);
            ExpectClose(e.fuelFlowPph, c.sfc * 0.975 * thrustN / 4.4480016, at);
            EXPECT_NEAR(e.egtC, 640.0, 1e-6) << at;
            EXPECT_NEAR(e.nozzlePosition, c.nozzle, 1e-6) << at;
            EXPECT_NEAR(e.hydraulicPressurePsi, 2900.0, 1e-9) << at;
        }
        ExpectClose(Written("def 285"), c.flame, c.name);
        ExpectClose(Written("def 286"), c.flame, c.name);
        EXPECT_EQ(g_engines[0].afterburnerStage, c.stageLeft) << c.name;
        EXPECT_EQ(g_engines[1].afterburnerStage, c.stageRight) << c.name;
        ExpectClose(Written("set L#1"), c.animation, c.name);
    }
}

TEST_F(EngineFrameTest, TheAfterburnerNeedsFullEngineSpeedAndGoesOutWithTheFlame) {
    Throttles(100.0, 100.0);
    Engine(1, 99.5, true);
    Frames(kSteady);
    // Half the request at 99.5 %, the full request at 100 %.
    ExpectClose(g_engines[0].afterburnerFraction, 0.5, "left at 99.5 %");
    ExpectClose(g_engines[1].afterburnerFraction, 1.0, "right at 100 %");
    EXPECT_EQ(g_engines[0].afterburnerStage, 5.0);
    ExpectClose(Written("def 285"), 50.0, "left flame");

    // A flame-out puts the afterburner out in the same frame.
    Engine(2, 100.0, false);
    Frames(1);
    EXPECT_EQ(g_engines[1].afterburnerFraction, 0.0);
    EXPECT_EQ(g_engines[1].afterburnerStage, 0.0);
    EXPECT_EQ(g_engines[1].fuelFlowPph, 0.0);
}

TEST_F(EngineFrameTest, EngineSpeedFollowsTheTotalAirTemperature) {
    struct Case {
        double ramAirTempC, correctedN2, speed;
    };
    const Case cases[] = {
        {15.0, 75.0, 75.0},   {15.0, 100.0, 100.0}, {85.0, 100.0, 104.0}, {85.0, 50.0, 50.0},
        {-45.0, 100.0, 99.0}, {-45.0, 50.0, 46.0},  {-45.0, 30.0, 27.6},  // below 50 % the low factor holds
    };
    for (const Case& c : cases) {
        g_airData.ramAirTempC = c.ramAirTempC;
        Engine(1, c.correctedN2, true);
        Frames(1);
        ExpectClose(g_engines[0].engineSpeed, c.speed,
                    "TAT " + std::to_string(c.ramAirTempC) + ", N2 " + std::to_string(c.correctedN2));
    }
}

// Each pump's offset is a whole draw 0..39 in tenths of a psi.
TEST_F(EngineFrameTest, OilPressureOffsetsAreTenthsDrawnOnce) {
    crt::srand(1);  // the draws 41 and 18467: 1 and 27 tenths
    Frames(1);
    EXPECT_EQ(Written("set L:deltaoil1"), 0.1);
    EXPECT_EQ(g_engines[1].oilPressureOffset, 2.7);
    Frames(1);  // uses the previous frame's 100 %: the top of the pressure curve
    ExpectClose(g_engines[0].oilPressurePsi, 49.1, "left at 100 %");
    ExpectClose(g_engines[1].oilPressurePsi, 51.7, "right at 100 %");
    Engine(1, 30.0, true);
    Frames(2);
    EXPECT_EQ(Written("set L:deltaoil1"), 0.1);
    ExpectClose(g_engines[0].oilPressurePsi, 6.1 * 30.0 / 50.0, "left at 30 %");
}

TEST_F(EngineFrameTest, AntiIceValvesSwitchAndBleed) {
    struct Case {
        bool burning;
        double speed, antiIceSwitch, ac, antiIce;
    };
    const Case cases[] = {
        {true, 60.0, 0.0, 1.0, 1.0},   // opens by itself at low speed
        {true, 65.0, 0.0, 1.0, 1.0},   //
        {true, 60.0, 0.0, 0.0, 0.0},   // not without AC power
        {true, 80.0, 0.0, 1.0, 0.0},   // above 65 % only with the switch
        {true, 80.0, 1.0, 1.0, 0.0},   //
        {true, 80.0, 2.0, 1.0, 1.0},   // ON
        {true, 80.0, 2.0, 0.0, 0.0},   //
        {false, 60.0, 0.0, 1.0, 0.0},  // an engine that does not burn follows the switch alone
        {false, 60.0, 2.0, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        Engine(1, c.speed, c.burning);
        Fake().lvarsByIndex[kAntiIceSwitch] = c.antiIceSwitch;
        g_electrical.acPowerAvailable = c.ac;
        Frames(1);
        EXPECT_EQ(g_engines[0].antiIce, c.antiIce)
            << c.burning << " " << c.speed << " " << c.antiIceSwitch << " " << c.ac;
    }
}

// With anti-ice on at 80 % the exhaust is 15 * 15/31 (about 7.3) degrees
// hotter; the bleed costs 9 % of the thrust and raises the consumption by 9 %.
TEST_F(EngineFrameTest, AntiIceRaisesTheExhaustTemperatureAndCostsThrust) {
    Throttles(60.0, 60.0);
    Engine(1, 80.0, true);
    Engine(2, 80.0, true);
    Fake().lvarsByIndex[kAntiIceSwitch] = 2.0;
    Fake().customInputs[8] = 0.0;  // the right engine's switch in OFF: lever 0, the same speed
    Frames(kSteady);
    const EngineState on = g_engines[0];
    Fake().lvarsByIndex[kAntiIceSwitch] = 0.0;
    Frames(kSteady);
    const EngineState off = g_engines[0];
    EXPECT_EQ(on.antiIce, 1.0);
    EXPECT_EQ(off.antiIce, 0.0);
    EXPECT_NEAR(on.egtC - off.egtC, 15.0 * 15.0 / 31.0, 1e-9);
    ExpectClose(on.thrustN, 0.91 * off.thrustN, "thrust");
    ExpectClose(on.fuelFlowPph, 0.91 * 1.09 * off.fuelFlowPph, "fuel flow");
}

// 300 kt at 20000 ft: the engine windmills at 61.502 * 300/700 - 2.9748 *
// 400/700, about 24.66 % (the table reads 300/700 as 0.42857: it keeps five
// decimals of a fraction), reached with a time constant of 1 s once above 10 %.
TEST_F(EngineFrameTest, AWindmillingEngineFollowsTheRamAir) {
    g_simState.onGround = 0.0;
    g_airData.planeAltitudeFt = 20000.0;
    g_airData.kcasKt = 300.0;
    g_engineModel.intakeQuality = g_engineModel.intakeInput = 1.0;
    const double target = -2.9748 + 0.42857 * (61.502 + 2.9748);
    Engine(1, 20.0, false);  // above 10 %: a time constant of 1 s
    Frames(16);
    // After 1 s, 1 - 1/e of the way (the bilinear lag takes its first input half a frame late).
    EXPECT_NEAR(g_engines[0].windmillSpeed / target, 1.0 - std::exp(-(1.0 - kDt / 2.0)), 1e-3);
    EXPECT_FALSE(WasWritten("def 212"));  // still below the engine's own speed
    Frames(kSteady);
    ExpectClose(g_engines[0].windmillSpeed, target, "windmilling speed");
    ExpectClose(Written("def 212"), target, "the simulator's engine driven up");
    EXPECT_FALSE(WasWritten("def 213"));  // the right engine burns
    EXPECT_EQ(g_engines[1].windmillSpeed, 100.0);

    // A failed engine drive turns a quarter of a percent slower.
    g_failureEffects.leftEngineDriveFailed = 1.0;
    Frames(kSteady);
    ExpectClose(g_engines[0].windmillSpeed, 0.9975 * target, "with the drive failed");
}

TEST_F(EngineFrameTest, TheWindmillingRuleDrivesOnlyAMovingEngineWithoutStarter) {
    struct Case {
        const char* name;
        double onGround, keasKt, starter;
        bool drives;
    };
    const Case cases[] = {
        {"airborne", 0.0, 0.0, 0.0, true},
        {"standing on the ground", 1.0, 0.0, 0.0, false},
        {"rolling at 2 kt", 1.0, 2.0, 0.0, true},
        {"starter running", 0.0, 250.0, 1.0, false},
    };
    for (const Case& c : cases) {
        Start();
        g_airData.planeAltitudeFt = 20000.0;
        g_airData.kcasKt = 300.0;
        g_simState.onGround = c.onGround;
        g_airData.keasKt = c.keasKt;
        Fake().simVars["A:GENERAL ENG STARTER ACTIVE:1, bool"] = c.starter;
        Engine(1, 0.0, false);
        Frames(1);
        EXPECT_GT(g_engines[0].windmillSpeed, 0.0) << c.name;
        EXPECT_EQ(WasWritten("def 212"), c.drives) << c.name;
    }
    // At sea level and 0 kt the windmilling speed is negative: nothing drives the engine.
    Fake().simVars["A:GENERAL ENG STARTER ACTIVE:1, bool"] = 0.0;
    g_airData.planeAltitudeFt = 0.0;
    g_airData.kcasKt = 0.0;
    Frames(kSteady);
    EXPECT_LT(g_engines[0].windmillSpeed, 0.0);
    EXPECT_FALSE(WasWritten("def 212"));
}

// Each low-pressure flag sets below 1500 psi, clears above 1800 psi and
// keeps its value between.
TEST_F(EngineFrameTest, HydraulicLowPressureHasHysteresis) {
    struct Step {
        double speed, psi, low;
    };
    const Step steps[] = {
        {50.0, 2900.0, 0.0}, {34.0, 1740.0, 0.0}, {30.0, 1450.0, 1.0},
        {34.0, 1740.0, 1.0}, {37.0, 1957.5, 0.0}, {34.0, 1740.0, 0.0},
        {10.0, 0.0, 1.0},    {5.0, 0.0, 1.0},     {36.0, 1885.0, 0.0},
    };
    for (const Step& s : steps) {
        Engine(1, s.speed, true);
        Engine(2, s.speed, true);
        Frames(1);
        const std::string at = "at " + std::to_string(s.speed) + " %";
        EXPECT_EQ(g_engines[0].hydraulicPressurePsi, s.psi) << at;
        EXPECT_EQ(g_engines[1].hydraulicPressurePsi, s.psi) << at;
        EXPECT_EQ(g_engineModel.utilityLowPressure, s.low) << at;
        EXPECT_EQ(g_engineModel.flightControlLowPressure, s.low) << at;
    }
}

TEST_F(EngineFrameTest, FastSurfacesAndFailuresLowerTheHydraulicPressure) {
    Frames(1);
    // A 6 degree stabilator step: a rate of 80 on the +-50 scale, lagged by 0.5 s.
    g_flightControls.stabilatorDeg = 6.0;
    Frames(1);
    const double lagged = 80.0 * kDt / (kDt + 1.0);
    ExpectClose(g_engineModel.hydraulicDemand, lagged * 1.5 / 300.0, "demand");
    ExpectClose(g_engines[0].hydraulicPressurePsi, (1.0 - 0.3 * lagged * 1.5 / 300.0) * 2900.0, "utility");
    Frames(kSteady);
    EXPECT_NEAR(g_engines[1].hydraulicPressurePsi, 2900.0, 1e-6);

    // A failed utility system leaks its pressure away at the leak rate.
    g_failureEffects.utilityHydFailed = 1.0;
    g_failureEffects.utilityHydLeakRate = 0.25;
    Frames(16);
    EXPECT_NEAR(g_engines[0].hydraulicPressurePsi, 0.75 * 2900.0, 1e-6);
    EXPECT_NEAR(g_engines[1].hydraulicPressurePsi, 2900.0, 1e-6);
    g_failureEffects.utilityHydFailed = 0.0;
    Frames(1);
    EXPECT_NEAR(g_engines[0].hydraulicPressurePsi, 2900.0, 1e-6);
}

// A frame without time (after a gap in the simulation) moves no lag and no
// timer, whatever the inputs do.
TEST_F(EngineFrameTest, AFrameWithoutTimeHoldsEveryLagAndTimer) {
    Throttles(100.0, 100.0);
    Engine(2, 30.0, false);  // the right engine windmills
    g_simState.onGround = 0.0;
    g_airData.planeAltitudeFt = 20000.0;
    g_airData.kcasKt = 300.0;
    g_simState.alphaDeg = 20.0;
    g_failureEffects.utilityHydFailed = 1.0;
    g_failureEffects.utilityHydLeakRate = 0.1;
    for (int i = 0; i < 6; ++i) {
        g_flightControls.stabilatorDeg = -i;
        Frames(1);
    }
    const EngineState before[2] = {g_engines[0], g_engines[1]};
    const EngineModelState model = g_engineModel;

    g_simState.dt = 0.0;
    Throttles(0.0, 50.0);
    g_simState.alphaDeg = 50.0;
    g_flightControls.stabilatorDeg = 8.0;
    g_airData.kcasKt = 600.0;
    g_airData.ramAirTempC = 40.0;
    Frames(1);

    for (int i = 0; i < 2; ++i) {
        const EngineState& b = before[i];
        const EngineState& e = g_engines[i];
        const std::string at = "engine " + std::to_string(i + 1);
        EXPECT_EQ(e.afterburnerFraction, b.afterburnerFraction) << at;
        EXPECT_EQ(e.afterburnerRequest, b.afterburnerRequest) << at;
        EXPECT_EQ(e.egtLagged, b.egtLagged) << at;
        EXPECT_EQ(e.egtTotal, b.egtTotal) << at;
        EXPECT_EQ(e.egtC, b.egtC) << at;
        EXPECT_EQ(e.nozzlePosition, b.nozzlePosition) << at;
        EXPECT_EQ(e.nozzlePreviousTarget, b.nozzlePreviousTarget) << at;
    }
    // The windmilling engine's lag holds (the burning one's speed is its engine speed).
    EXPECT_EQ(g_engines[1].windmillSpeed, before[1].windmillSpeed);
    EXPECT_EQ(g_engines[1].windmillTarget, before[1].windmillTarget);
    EXPECT_GT(before[0].afterburnerFraction, 0.0);
    EXPECT_GT(before[1].windmillSpeed, 0.0);
    EXPECT_EQ(g_engineModel.intakeQuality, model.intakeQuality);
    EXPECT_EQ(g_engineModel.intakeInput, model.intakeInput);
    EXPECT_LT(model.intakeQuality, 1.0);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(g_engineModel.surfaceRate[s], model.surfaceRate[s]) << s;
        EXPECT_EQ(g_engineModel.surfaceRateLagged[s], model.surfaceRateLagged[s]) << s;
    }
    EXPECT_NE(model.surfaceRateLagged[0], 0.0);
    EXPECT_EQ(g_engineModel.hydraulicDemand, model.hydraulicDemand);
    EXPECT_EQ(g_engineModel.utilityPumpHealth, model.utilityPumpHealth);
    EXPECT_LT(model.utilityPumpHealth, 1.0);
}

// The standard-atmosphere temperature at an altitude; its lapse stops at 11000 m.
double StandardTempK(double altitudeFt) { return 288.15 - 0.0065 * std::min(altitudeFt * 0.3048, 11000.0); }

// The throttle position that gives a power lever: 0.84 at the detent (85 %).
double ThrottleFor(double lever) {
    return lever <= 0.84 ? lever * 85.0 / 0.84 : 85.0 + (lever - 0.84) / 0.16 * 15.0;
}

// Off a standard day the thrust scales with 1 - (3e-5 d^2 + 0.0044 d), kept
// within 0.74..1.06, and the consumption with 2 minus that factor, at once.
TEST_F(EngineFrameTest, ANonStandardDayScalesThrustAndFuelFlow) {
    struct Case {
        double altitudeFt, deviationK, isaFactor;
    };
    const Case cases[] = {
        {0.0, -10.0, 1.041},      // a cold day
        {0.0, 10.0, 0.953},       // a warm one
        {0.0, 30.0, 0.841},       //
        {0.0, -20.0, 1.06},       // 1.076, kept at 1.06
        {0.0, 50.0, 0.74},        // 0.705, kept at 0.74
        {20000.0, 10.0, 0.953},   // 6096 m: 248.526 K standard
        {40000.0, -10.0, 1.041},  // above 11000 m: 216.65 K standard
    };
    for (const Case& c : cases) {
        Start();
        Throttles(85.0, 85.0);
        g_airData.planeAltitudeFt = c.altitudeFt;
        g_airData.ambientTempK = StandardTempK(c.altitudeFt);
        Frames(kSteady);
        const EngineState standard = g_engines[0];
        g_airData.ambientTempK += c.deviationK;
        Frames(1);
        const std::string at = std::to_string(c.altitudeFt) + " ft, " + std::to_string(c.deviationK) + " K";
        if (c.altitudeFt == 0.0) {
            const double thrustN = c.isaFactor * 2116.7 * kLbfToN;
            ExpectClose(g_engines[0].thrustN, thrustN, at);
            ExpectClose(g_engines[0].fuelFlowPph, 1.1036 * (2.0 - c.isaFactor) * 0.975 * thrustN / 4.4480016,
                        at);
        }
        EXPECT_GT(standard.fuelFlowPph, 450.0) << at;  // above the minimum flow
        ExpectClose(g_engines[0].thrustN, c.isaFactor * standard.thrustN, at);
        ExpectClose(g_engines[0].fuelFlowPph, c.isaFactor * (2.0 - c.isaFactor) * standard.fuelFlowPph, at);
        ExpectClose(g_engines[1].thrustN, g_engines[0].thrustN, at);
    }
}

// The nozzle schedule: m1 at idle, m2 at cruise, m3 at the detent, blended
// between the lever positions; with the afterburner it opens toward 85 %.
// A warmer day opens every point.
TEST_F(EngineFrameTest, TheNozzleFollowsItsScheduleAndTheDay) {
    struct Case {
        double lever, speed, deviationK, position;
    };
    const Case cases[] = {
        {0.0, 100.0, 0.0, 84.5},
        {0.05, 100.0, 0.0, 84.5},
        {0.32, 100.0, 0.0, 51.75},  // half way from m1 to m2
        {0.59, 100.0, 0.0, 19.0},
        {0.65, 100.0, 0.0, 19.0},
        {0.77, 100.0, 0.0, 14.5},  // half way from m2 to m3
        {0.84, 100.0, 0.0, 10.0},
        {0.85, 100.0, 0.0, 10.0},             // a trace of afterburner: still m3
        {1.0, 99.5, 0.0, 46.29032258064516},  // afterburner 0.5: m3 + 75 * 0.45/0.93
        {0.0, 100.0, -10.0, 79.5},
        {0.32, 100.0, -10.0, 48.25},
        {0.65, 100.0, -10.0, 17.0},
        {0.77, 100.0, -10.0, 10.166666666666666},
        {0.84, 100.0, -10.0, 3.333333333333333},
        {0.0, 100.0, 10.0, 89.5},
        {0.65, 100.0, 10.0, 21.0},
        {0.77, 100.0, 10.0, 18.833333333333332},
        {0.84, 100.0, 10.0, 16.666666666666668},
        {0.0, 100.0, 30.0, 92.0},  // the shift stops at +-15 K
        {0.65, 100.0, 30.0, 22.0},
        {0.84, 100.0, 30.0, 20.0},
        {0.0, 100.0, -30.0, 77.0},
        {0.84, 100.0, -30.0, 0.0},
    };
    for (const Case& c : cases) {
        Start();
        g_airData.ambientTempK = 288.15 + c.deviationK;
        Engine(1, c.speed, true);
        Engine(2, c.speed, true);
        Throttles(ThrottleFor(c.lever), ThrottleFor(c.lever));
        Frames(kSteady);
        const std::string at = "lever " + std::to_string(c.lever) + ", " + std::to_string(c.speed) + " %, " +
                               std::to_string(c.deviationK) + " K";
        ExpectClose(g_engines[0].powerLever, c.lever, at);
        EXPECT_NEAR(g_engines[0].nozzleCommand, c.position, 1e-6) << at;
        EXPECT_NEAR(g_engines[0].nozzlePosition, c.position, 1e-6) << at;
        EXPECT_NEAR(g_engines[1].nozzlePosition, c.position, 1e-6) << at;
    }
}

// A hot left engine (640..660 C) opens the military and afterburner points of
// both nozzles by up to 10 %; the right engine's temperature does not count.
TEST_F(EngineFrameTest, TheLeftExhaustTemperatureTrimsBothNozzles) {
    struct Case {
        double deviationK, leftEgtC, rightEgtC, position;
    };
    const Case cases[] = {
        {0.0, 640.0, 640.0, 10.0},  {0.0, 650.0, 640.0, 15.0},  {0.0, 640.0, 660.0, 10.0},
        {0.0, 660.0, 640.0, 20.0},  {0.0, 700.0, 640.0, 20.0},  // the trim stops at 10
        {15.0, 660.0, 640.0, 20.0},                             // m3 stops at 20
        {-15.0, 650.0, 640.0, 5.0}, {-15.0, 640.0, 640.0, 0.0},
    };
    for (const Case& c : cases) {
        Start();
        g_airData.ambientTempK = 288.15 + c.deviationK;
        // At 100 % and the detent the exhaust runs at 640 C; the health factors scale it.
        g_healthFactors.leftEgtFactor = c.leftEgtC / 640.0;
        g_healthFactors.rightEgtFactor = c.rightEgtC / 640.0;
        Throttles(85.0, 85.0);
        Frames(kSteady);
        const std::string at = std::to_string(c.deviationK) + " K, left " + std::to_string(c.leftEgtC) +
                               " C, right " + std::to_string(c.rightEgtC) + " C";
        EXPECT_NEAR(g_engines[0].egtC, c.leftEgtC, 1e-6) << at;
        EXPECT_NEAR(g_engines[0].nozzlePosition, c.position, 1e-6) << at;
        EXPECT_NEAR(g_engines[1].nozzlePosition, c.position, 1e-6) << at;
    }
}

// Beyond 0.86 without afterburner (here the engine is short of the 99 % it
// needs) the nozzle keeps its last command, whatever it was.
TEST_F(EngineFrameTest, AboveTheLeverLimitTheNozzleHoldsItsLastCommand) {
    struct Step {
        double lever, position;
    };
    const Step steps[] = {
        {0.32, 51.75}, {0.95, 51.75}, {1.0, 51.75}, {0.855, 10.0}, {0.95, 10.0}, {0.0, 84.5}, {0.9, 84.5},
    };
    Engine(1, 95.0, true);
    Engine(2, 95.0, true);
    for (const Step& s : steps) {
        Throttles(ThrottleFor(s.lever), ThrottleFor(s.lever));
        Frames(kSteady);
        const std::string at = "lever " + std::to_string(s.lever);
        EXPECT_EQ(g_engines[0].afterburnerFraction, 0.0) << at;
        EXPECT_NEAR(g_engines[0].nozzleCommand, s.position, 1e-6) << at;
        EXPECT_NEAR(g_engines[0].nozzlePosition, s.position, 1e-6) << at;
        EXPECT_NEAR(g_engines[1].nozzlePosition, s.position, 1e-6) << at;
    }
}

// At 20 % engine speed and below, or with its nozzle failed, an engine's
// nozzle target stays where it was; the command still follows the lever.
TEST_F(EngineFrameTest, TheNozzleTargetFreezesAtLowSpeedOrWhenFailed) {
    struct Step {
        double speed, lever, leftFailed, command, left, right;
    };
    const Step steps[] = {
        {100.0, 0.0, 0.0, 84.5, 84.5, 84.5}, {15.0, 0.84, 0.0, 10.0, 84.5, 84.5},
        {20.0, 0.84, 0.0, 10.0, 84.5, 84.5}, {21.0, 0.84, 0.0, 10.0, 10.0, 10.0},
        {100.0, 0.0, 1.0, 84.5, 10.0, 84.5}, {100.0, 0.0, 0.0, 84.5, 84.5, 84.5},
    };
    for (const Step& s : steps) {
        Engine(1, s.speed, true);
        Engine(2, s.speed, true);
        Throttles(ThrottleFor(s.lever), ThrottleFor(s.lever));
        g_failureEffects.leftNozzleFailed = s.leftFailed;
        Frames(kSteady);
        const std::string at = std::to_string(s.speed) + " %, lever " + std::to_string(s.lever) +
                               ", failed " + std::to_string(s.leftFailed);
        EXPECT_NEAR(g_engines[0].nozzleCommand, s.command, 1e-6) << at;
        EXPECT_NEAR(g_engines[0].nozzlePosition, s.left, 1e-6) << at;
        EXPECT_NEAR(g_engines[1].nozzlePosition, s.right, 1e-6) << at;
    }
}

// Without afterburner the consumption is interpolated between the tables of
// the two nearest 10000 ft levels (the 40000 ft table above), raised near
// idle by up to 2.25 times.
TEST_F(EngineFrameTest, FuelFlowBlendsTheAltitudeTablesAndRisesNearIdle) {
    struct Case {
        double altitudeFt, speed, thrustFraction;
        int lower;      // the table below: 0 for 0 ft .. 4 for 40000 ft
        double weight;  // of the table above
        double idleFactor;
    };
    const Case cases[] = {
        {0.0, 100.0, 1.0, 0, 0.0, 1.0},
        {5000.0, 100.0, 1.0, 0, 0.5, 1.0},
        {10000.0, 100.0, 1.0, 1, 0.0, 1.0},
        {15000.0, 100.0, 1.0, 1, 0.5, 1.0},
        {25000.0, 100.0, 1.0, 2, 0.5, 1.0},
        {32500.0, 100.0, 1.0, 3, 0.25, 1.0},
        {40000.0, 100.0, 1.0, 4, 0.0, 1.0},
        {47500.0, 100.0, 1.0, 4, 0.0, 1.0},
        {0.0, 90.0, 0.43861, 0, 0.0, 1.0},  // at 0.2 and more no idle rise
        {0.0, 60.0, 0.12039, 0, 0.0, 1.198054753125},
        {35000.0, 90.0, 0.43861, 3, 0.5, 1.0},
    };
    const double mach = 0.5;  // minimum flow 200 pph
    for (const Case& c : cases) {
        Start();
        g_electrical.acPowerAvailable = 0.0;  // no anti-ice bleed, which opens by itself up to 65 %
        g_airData.mach = mach;
        g_airData.planeAltitudeFt = c.altitudeFt;
        g_airData.ambientTempK = StandardTempK(c.altitudeFt);
        Engine(1, c.speed, true);
        Throttles(85.0, 85.0);
        Frames(kSteady);
        const std::string at = std::to_string(c.altitudeFt) + " ft, " + std::to_string(c.speed) + " %";
        const std::unique_ptr<Table>* sfc[5] = {&g_engineTables.MIL_SFC0k, &g_engineTables.MIL_SFC10k,
                                                &g_engineTables.MIL_SFC20k, &g_engineTables.MIL_SFC30k,
                                                &g_engineTables.MIL_SFC40k};
        const double below = (*sfc[c.lower])->Lookup(mach, c.thrustFraction);
        const double above = c.weight > 0.0 ? (*sfc[c.lower + 1])->Lookup(mach, c.thrustFraction) : below;
        const double sfcMil = (below + c.weight * (above - below)) * c.idleFactor;
        const EngineState& e = g_engines[0];
        ExpectClose(e.thrustFraction, c.thrustFraction, at);
        EXPECT_GT(e.fuelFlowPph, 200.0) << at;
        ExpectClose(e.fuelFlowPph, sfcMil * 0.975 * e.thrustN / 4.4480016, at);
    }
}

// However small the thrust, a burning engine takes 450 pph at rest, falling
// to 200 pph from Mach 0.1 on.
TEST_F(EngineFrameTest, ABurningEngineNeverTakesLessThanTheMinimumFlow) {
    struct Case {
        double mach, minimum;
    };
    const Case cases[] = {{0.0, 450.0}, {0.05, 325.0}, {0.1, 200.0}, {0.8, 200.0}};
    for (const Case& c : cases) {
        Start();
        g_airData.mach = c.mach;
        g_healthFactors.leftThrustFactor = 0.01;
        Throttles(85.0, 85.0);
        Frames(kSteady);
        const std::string at = "Mach " + std::to_string(c.mach);
        ExpectClose(g_engines[0].fuelFlowPph, c.minimum, at);
        EXPECT_GT(g_engines[1].fuelFlowPph, 2000.0) << at;
    }
}

// In a frame after the sound model heard a new compressor bang of an engine,
// that engine gives a tenth of its thrust (and its fuel flow follows, down to
// the minimum flow).
TEST_F(EngineFrameTest, ACompressorBangCutsThatEnginesThrustForTheFrame) {
    struct Case {
        double change;
        bool cut;
    };
    const Case cases[] = {{1.0, true}, {0.25, true}, {0.0, false}, {-1.0, false}};
    Throttles(85.0, 85.0);
    Frames(kSteady);
    const double thrustN = 2116.7 * kLbfToN;
    const double fuelPph = 1.1036 * 0.975 * thrustN / 4.4480016;
    for (const Case& c : cases) {
        g_soundFeedback.stallVariantChange[0] = c.change;
        Frames(1);
        const std::string at = "change " + std::to_string(c.change);
        ExpectClose(g_engines[0].thrustN, c.cut ? 0.1 * thrustN : thrustN, at);
        ExpectClose(g_engines[0].fuelFlowPph, c.cut ? 450.0 : fuelPph, at);
        ExpectClose(g_engines[1].thrustN, thrustN, at);
        g_soundFeedback.stallVariantChange[0] = 0.0;
        Frames(1);
        ExpectClose(g_engines[0].thrustN, thrustN, at + ", next frame");
    }
    g_soundFeedback.stallVariantChange[1] = 1.0;
    Frames(1);
    ExpectClose(g_engines[1].thrustN, 0.1 * thrustN, "right");
    ExpectClose(g_engines[0].thrustN, thrustN, "left beside the right");
}

// The intake's quality falls from 1 at 5 degrees of angle of attack or
// sideslip to 0.05 at 70; the worse of the two counts.
TEST_F(EngineFrameTest, IntakeQualityFallsWithAngleOfAttackAndSideslip) {
    struct Case {
        double alphaDeg, betaDeg, quality;
    };
    const Case cases[] = {
        {0.0, 0.0, 1.0},
        {5.0, -5.0, 1.0},
        {37.5, 0.0, 0.525},
        {-37.5, 0.0, 0.525},
        {0.0, 37.5, 0.525},
        {0.0, -70.0, 0.05},
        {90.0, 0.0, 0.05},
        {20.0, 40.0, 1.0 - 0.95 * 35.0 / 65.0},
        {-40.0, 20.0, 1.0 - 0.95 * 35.0 / 65.0},
        {90.0, 90.0, 0.05},
    };
    for (const Case& c : cases) {
        g_simState.alphaDeg = c.alphaDeg;
        g_simState.betaDeg = c.betaDeg;
        Frames(2000);  // 125 s, far beyond the 2 s lag
        ExpectClose(g_engineModel.intakeQuality, c.quality,
                    "alpha " + std::to_string(c.alphaDeg) + ", beta " + std::to_string(c.betaDeg));
    }
}

// From load (lag at 0) the quality rises toward its input with the bilinear
// lag of 2 s: y1 = q dt / (4 + dt), then y - q shrinks by (4 - dt) / (4 + dt)
// each frame.
TEST_F(EngineFrameTest, IntakeQualityLagsByTwoSeconds) {
    g_simState.alphaDeg = 37.5;  // q = 0.525
    const double q = 0.525;
    const double r = (4.0 - kDt) / (4.0 + kDt);
    Frames(1);
    ExpectClose(g_engineModel.intakeQuality, q * kDt / (4.0 + kDt), "first frame");
    Frames(31);
    ExpectClose(g_engineModel.intakeQuality, q - q * 4.0 / (4.0 + kDt) * std::pow(r, 31), "after 2 s");
    EXPECT_NEAR(g_engineModel.intakeQuality / q, 1.0 - std::exp(-1.0), 0.01);
}

}  // namespace
