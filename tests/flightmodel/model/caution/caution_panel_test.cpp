// The engine gauges and the caution panel on their records: every gauge
// with the power that feeds it and the battery test, every caution light
// with its condition, brightness and warning test, the fire lights and the
// fuel panel's lights, and the master caution's latch, reset and timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flightmodel/model/caution/caution_records.h"
#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/fuel/fuel_records.h"
#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/fake_exports.h"

namespace {

constexpr double kDt = 0.0625;
constexpr int kOxyTest = 24, kInstrumentLights = 39, kWarnBright = 42, kEngAntiIce = 135;
constexpr int kInstrumentLightsRear = 174, kWarnBrightRear = 177;
constexpr int kResetButton = 9;

// Every bus powered, both generators on line: no caution; the engines in
// the state the gauges show.
class CautionPanel : public testing::Test {
protected:
    void SetUp() override {
        ResetModel();
        InstallFakeExports();
        g_simState.simOn = 1.0;
        g_simState.dt = kDt;
        Power({1, 1, 1, 1, 1, 1, 1, 1}, 1.0, 1.0, 1.0);
        g_electricalOxygen.oxygenQuantity = 5.0;
        g_electricalOxygen.oxygenReadFactor = 1.0;
        const double speed[2] = {80.0, 90.0}, egt[2] = {500.0, 600.0}, oil[2] = {40.0, 45.0};
        const double flow[2] = {3000.0, 4000.0}, nozzle[2] = {30.0, 40.0}, hydraulics[2] = {2900.0, 4500.0};
        for (int i = 0; i < 2; ++i) {
            EngineState& e = g_engines[i];
            e.engineSpeed = speed[i];
            e.egtC = egt[i];
            e.oilPressurePsi = oil[i];
            e.fuelFlowPph = flow[i];
            e.nozzlePosition = nozzle[i];
            e.hydraulicPressurePsi = hydraulics[i];
            e.runFlag = 1.0;
            g_fuel.fuelShutoff[i] = 1.0;
            g_fuel.boostPump[i] = 1.0;
        }
        g_fuel.tankPounds[0] = 2000.0;
        g_fuel.tankPounds[1] = 1500.0;
        g_cautionPanel.masterCautionTimer = 8.0;  // past the start window
    }
    void TearDown() override { ResetModel(); }

    static void Power(std::vector<double> bus, double leftGenerator, double rightGenerator, double ac) {
        for (int i = 0; i < 8; ++i) g_prxData.busPower[i] = bus[i];
        g_electrical.leftGeneratorOn = leftGenerator;
        g_electrical.rightGeneratorOn = rightGenerator;
        g_electrical.acPowerAvailable = ac;
        g_electrical.batteryOn = bus[2];
    }
    // The gauges, the low-fuel timers and the caution panel, as the engine
    // frame runs them.
    static void Panel(int frames = 1) {
        const EngineFrameValues f{kDt, 0.0, 0.0};
        for (int i = 0; i < frames; ++i) {
            Fake().calls.clear();
            WriteEngineGauges();
            RunLowFuelTimers(f);
            RunCautionPanel(f);
        }
    }
    static double Gauge(int index) { return Fake().Written("set L#" + std::to_string(index)); }
    static double Light(int light) { return Fake().Written("set light " + std::to_string(light)); }
    static double Named(const char* name) { return Fake().Written(std::string("set L:") + name); }
    // The caution lights 0 to 9 of both seats, front then rear.
    static std::vector<double> CautionLights() {
        std::vector<double> out;
        for (int light = 0; light < 10; ++light) out.push_back(Light(light));
        for (int light = 20; light < 30; ++light) out.push_back(Light(light));
        return out;
    }
};

// Speed and temperature on either generator or the DC bus; the left side's
// oil, flow and quantity on the left AC bus (its flow also on the DC and
// left essential DC buses); the right side's on the right AC bus or, while
// a start button is pressed, the DC bus; the nozzle needles on the DC bus,
// the nozzle positions unpowered; the hydraulic gauges (at most 4000 psi)
// only while their power is there.
TEST_F(CautionPanel, EachGaugeReadsOnItsPower) {
    struct Case {
        const char* what;
        std::vector<double> bus;
        double leftGenerator, startButton;
        // 113 114 115 117 124 125 121 122 271 272 119 120 126 127
        std::vector<double> gauges;
        bool utility, flight;
    };
    const Case cases[] = {
        {"all",
         {1, 1, 1, 1, 1, 1, 1, 1},
         1.0,
         0.0,
         {80, 90, 500, 600, 40, 45, 3000, 4000, 30, 40, 30, 40, 2000, 1500},
         true,
         true},
        {"battery",
         {0, 0, 1, 1, 1, 1, 0, 0},
         0.0,
         0.0,
         {80, 90, 500, 600, 0, 0, 0, 0, 30, 40, 30, 40, 0, 0},
         false,
         false},
        {"battery, right start button",
         {0, 0, 1, 1, 1, 1, 0, 0},
         0.0,
         1.0,
         {80, 90, 500, 600, 0, 45, 0, 4000, 30, 40, 30, 40, 0, 1500},
         false,
         true},
        {"left generator alone, no DC",
         {1, 1, 0, 0, 0, 0, 1, 0},
         1.0,
         0.0,
         {80, 90, 500, 600, 40, 45, 0, 0, 30, 40, 0, 0, 2000, 1500},
         true,
         true},
        {"nothing",
         {0, 0, 0, 0, 0, 0, 0, 0},
         0.0,
         1.0,
         {0, 0, 0, 0, 0, 0, 0, 0, 30, 40, 0, 0, 0, 0},
         false,
         false},
    };
    const int indexes[] = {113, 114, 115, 117, 124, 125, 121, 122, 271, 272, 119, 120, 126, 127};
    for (const Case& c : cases) {
        SetUp();
        Power(c.bus, c.leftGenerator, 0.0, c.bus[0]);
        g_engineStart.startButton[1] = c.startButton;
        Panel();
        for (int k = 0; k < 14; ++k)
            EXPECT_EQ(Gauge(indexes[k]), c.gauges[k]) << c.what << " L#" << indexes[k];
        EXPECT_EQ(Fake().Wrote("set L#111"), c.utility) << c.what;
        EXPECT_EQ(Fake().Wrote("set L#112"), c.flight) << c.what;
        if (c.utility) {
            EXPECT_EQ(Gauge(111), 2900.0);
        }
        if (c.flight) {
            EXPECT_EQ(Gauge(112), 4000.0);  // 4500 psi, limited
        }
        EXPECT_EQ(g_prxData.engineRpm[0], c.gauges[0]) << c.what;
        EXPECT_EQ(g_prxData.engineRpm[1], c.gauges[1]) << c.what;
    }
}

// On the battery without AC, holding the oxygen gauge test switch either
// way writes the right side's oil and flow and both quantities unscaled.
TEST_F(CautionPanel, TheBatteryTestShowsTheRightSideAndTheQuantities) {
    for (double testSwitch : {1.0, -1.0, 0.0}) {
        for (double ac : {0.0, 1.0}) {
            SetUp();
            Power({0, 0, 1, 1, 1, 1, 0, 0}, 0.0, 0.0, ac);
            Fake().lvarsByIndex[kOxyTest] = testSwitch;
            Panel();
            const bool test = testSwitch != 0.0 && ac == 0.0;
            EXPECT_EQ(Gauge(125), test ? 45.0 : 0.0) << testSwitch << " " << ac;
            EXPECT_EQ(Gauge(122), test ? 4000.0 : 0.0);
            EXPECT_EQ(Gauge(126), test ? 2000.0 : 0.0);
            EXPECT_EQ(Gauge(127), test ? 1500.0 : 0.0);
            EXPECT_EQ(Gauge(124), 0.0);  // the left oil stays on its bus
        }
    }
}

// Each caution light shows its condition on both panels.
TEST_F(CautionPanel, EachCautionLightShowsItsCondition) {
    struct Case {
        const char* what;
        void (*set)();
        int light;
        double value;
    };
    const Case cases[] = {
        {"left generator", [] { g_electrical.leftGeneratorOn = 0.0; }, 0, 1.0},
        {"right generator", [] { g_electrical.rightGeneratorOn = 0.0; }, 1, 1.0},
        {"utility hydraulic", [] { g_engineModel.utilityLowPressure = 1.0; }, 2, 1.0},
        {"flight hydraulic", [] { g_engineModel.flightControlLowPressure = 1.0; }, 3, 1.0},
        {"left fuel pressure", [] { g_fuel.boostPump[0] = 0.0; }, 4, 1.0},
        {"left boost pump half up", [] { g_fuel.boostPump[0] = 0.5; }, 4, 0.5},
        {"right fuel pressure", [] { g_fuel.boostPump[1] = 0.0; }, 5, 1.0},
        {"the engine's run switch off",
         [] {
             g_fuel.boostPump[1] = 0.0;
             g_engines[1].runFlag = 0.0;
         },
         -1, 0.0},
        {"its fuel shut off",
         [] {
             g_fuel.boostPump[1] = 0.0;
             g_fuel.fuelShutoff[1] = 0.0;
         },
         -1, 0.0},
        {"crossfeed open",
         [] {
             g_fuel.boostPump[0] = g_fuel.boostPump[1] = 0.0;
             g_fuel.crossfeed = 1.0;
         },
         -1, 0.0},
        {"engine anti-ice", [] { Fake().lvarsByIndex[kEngAntiIce] = 2.0; }, 6, 1.0},
        {"anti-ice without AC",
         [] {
             Fake().lvarsByIndex[kEngAntiIce] = 2.0;
             g_electrical.acPowerAvailable = 0.0;
         },
         -1, 0.0},
        {"oxygen below a liter", [] { g_electricalOxygen.oxygenQuantity = 0.99; }, 7, 1.0},
        {"oxygen gauge test", [] { g_electricalOxygen.oxygenReadFactor = 0.19; }, 7, 1.0},
        {"fuel low, left", [] { g_fuel.lowFuel[0] = 1.0; }, 8, 1.0},
        {"fuel low, right AC half",
         [] {
             g_fuel.lowFuel[1] = 1.0;
             g_prxData.busPower[1] = 0.5;
         },
         8, 0.5},
        {"fuel low without left essential DC",
         [] {
             g_fuel.lowFuel[1] = 1.0;
             g_prxData.busPower[3] = 0.0;
         },
         -1, 0.0},
    };
    for (const Case& c : cases) {
        SetUp();
        c.set();
        // The low-fuel flags come from the tanks' timers in the frame.
        const double low[2] = {g_fuel.lowFuel[0], g_fuel.lowFuel[1]};
        for (int i = 0; i < 2; ++i) {
            g_fuel.tankPounds[i] = low[i] == 1.0 ? 200.0 : 2000.0;
            g_fuel.lowFuelTimer[i] = low[i] == 1.0 ? 8.0 : 0.0;
        }
        if (low[0] + low[1] > 0.0) g_electrical.acPowerAvailable = 1.0;
        Panel();
        std::vector<double> expected(20, 0.0);
        if (c.light >= 0) expected[c.light] = expected[c.light + 10] = c.value;
        EXPECT_EQ(CautionLights(), expected) << c.what;
        for (int light : {11, 12, 31, 32}) EXPECT_EQ(Light(light), 0.0) << c.what;
        for (int term = 0; term < 10; ++term)
            EXPECT_EQ(g_cautionPanel.cautionTerms[term], term == c.light ? c.value : 0.0) << c.what;
    }
}

// The warning test lights every caution light of its seat at the seat's
// brightness: 0.6 with the instrument lights on, the warning lights at dim
// and the right AC bus up, otherwise the DC bus's power. Lights 13 and 33
// (canopy) and the gear lights take the same brightness.
TEST_F(CautionPanel, TheWarningTestAndTheBrightness) {
    g_simState.warnTestFront = 1.0;
    Panel();
    std::vector<double> expected(20, 0.0);
    for (int i = 0; i < 10; ++i) expected[i] = 1.0;
    EXPECT_EQ(CautionLights(), expected);
    EXPECT_EQ(Light(11), 1.0);
    EXPECT_EQ(Light(12), 1.0);
    EXPECT_EQ(Light(31), 0.0);
    EXPECT_EQ(Named("warning_test_sw"), 1.0);

    Fake().lvarsByIndex[kInstrumentLights] = 10.0;
    Fake().lvarsByIndex[kWarnBright] = 1.0;
    g_simState.warnTestRear = 1.0;
    Panel();
    for (int i = 0; i < 20; ++i) expected[i] = i < 10 ? 0.6f : 1.0f;  // the lights take floats
    EXPECT_EQ(CautionLights(), expected);
    EXPECT_EQ(g_cautionPanel.cautionBrightnessFront, 0.6);
    EXPECT_EQ(g_cautionPanel.cautionBrightnessRear, 1.0);
    EXPECT_EQ(Light(11), 1.0);  // the fire lights at full brightness
    EXPECT_EQ(Light(31), 1.0);

    struct Case {
        double instrumentLights, warnBright, rightAc, dc, brightness;
    };
    const Case cases[] = {
        {10.0, 1.0, 1.0, 1.0, 0.6}, {0.0, 1.0, 1.0, 1.0, 1.0},  {10.0, 0.5, 1.0, 1.0, 1.0},
        {10.0, 2.0, 1.0, 1.0, 0.6}, {10.0, 1.0, 0.0, 1.0, 1.0}, {0.0, 0.0, 1.0, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        SetUp();
        Fake().lvarsByIndex[kInstrumentLightsRear] = c.instrumentLights;
        Fake().lvarsByIndex[kWarnBrightRear] = c.warnBright;
        g_prxData.busPower[1] = c.rightAc;
        g_prxData.busPower[2] = c.dc;
        g_simState.warnTestRear = 1.0;
        Panel();
        EXPECT_EQ(g_cautionPanel.cautionBrightnessRear, c.brightness)
            << c.instrumentLights << " " << c.warnBright;
        EXPECT_EQ(g_cautionPanel.cautionBrightnessFront, c.dc);
        EXPECT_FLOAT_EQ(Light(28), c.brightness);
    }
}

// A fire lights the engine's fire lights on the DC bus and its essential DC
// bus (left 3, right 4) whatever the test; the caution term is the
// essential bus.
TEST_F(CautionPanel, TheFireLights) {
    g_engines[0].engineFire = 1.0;
    Panel();
    EXPECT_EQ(Light(11), 1.0);
    EXPECT_EQ(Light(31), 1.0);
    EXPECT_EQ(Light(12), 0.0);
    EXPECT_EQ(Light(32), 0.0);
    EXPECT_EQ(g_cautionPanel.cautionTerms[10], 1.0);
    EXPECT_EQ(g_cautionPanel.cautionTerms[11], 0.0);

    g_engines[1].engineFire = 1.0;
    g_prxData.busPower[3] = 0.0;  // the left essential DC bus failed
    g_prxData.busPower[4] = 0.5;
    Panel();
    EXPECT_EQ(Light(11), 0.0);
    EXPECT_EQ(Light(31), 0.0);
    EXPECT_EQ(Light(12), 0.5);
    EXPECT_EQ(Light(32), 0.5);
    EXPECT_EQ(g_cautionPanel.cautionTerms[10], 0.0);
    EXPECT_EQ(g_cautionPanel.cautionTerms[11], 0.5);
}

// The fuel panel: each boost pump's light while it does not deliver, the
// crossfeed's while it is open, all three in the rear seat's test.
TEST_F(CautionPanel, TheFuelPanelLights) {
    g_fuel.boostPump[1] = 0.0;
    Panel();
    EXPECT_EQ(Light(40), 0.0);
    EXPECT_EQ(Light(41), 1.0);
    EXPECT_EQ(Light(42), 0.0);
    g_fuel.crossfeed = 1.0;
    Panel();
    EXPECT_EQ(Light(42), 1.0);
    EXPECT_EQ(Light(5), 0.0);  // no fuel-pressure caution with the crossfeed open
    g_fuel.crossfeed = 0.0;
    g_simState.warnTestRear = 1.0;
    Panel();
    EXPECT_EQ(Light(40), 1.0);
    EXPECT_EQ(Light(42), 1.0);
}

// A caution that comes up lights the master caution in the next frame
// (the count of the previous frame rises) and latches it; the reset button
// clears it, and only another caution lights it again; the count falling
// to none clears it too.
TEST_F(CautionPanel, TheMasterCautionLatchesAndResets) {
    Panel(2);
    EXPECT_EQ(Light(10), 0.0);
    EXPECT_EQ(Named("caution_count_dot"), 0.0);

    g_electrical.leftGeneratorOn = 0.0;
    Panel();
    EXPECT_EQ(Light(0), 1.0);
    EXPECT_EQ(Light(10), 0.0);
    Panel();
    EXPECT_EQ(Named("caution_count_dot"), 1.0);
    EXPECT_EQ(Light(10), 1.0);
    EXPECT_EQ(Light(30), 1.0);
    EXPECT_EQ(Named("CAUTION_M"), 1.0);
    EXPECT_EQ(Named("wca_latched"), 0.0);  // before this frame's update
    EXPECT_EQ(g_cautionPanel.masterCautionLatched, 1.0);
    Panel(3);
    EXPECT_FALSE(Fake().Wrote("set light 10"));  // latched: kept
    EXPECT_EQ(Named("wca_latched"), 1.0);

    Fake().customInputs[kResetButton] = 1.0;
    Panel();
    EXPECT_EQ(Named("CM_MCAUTION"), 1.0);
    EXPECT_EQ(Light(10), 0.0);
    EXPECT_EQ(Light(30), 0.0);
    EXPECT_EQ(Named("CAUTION_M"), 0.0);
    Fake().customInputs[kResetButton] = 0.0;
    Panel(3);
    EXPECT_EQ(Light(10), 0.0);  // the generator still off: no new caution
    EXPECT_EQ(Light(0), 1.0);

    g_electrical.rightGeneratorOn = 0.0;
    Panel(2);
    EXPECT_EQ(Named("caution_count_dot"), 1.0);
    EXPECT_EQ(Light(10), 1.0);

    // Both back on line: the count falls to none.
    g_electrical.leftGeneratorOn = g_electrical.rightGeneratorOn = 1.0;
    Panel(2);
    EXPECT_EQ(Named("caution_count_dot"), -2.0);
    EXPECT_EQ(Light(10), 0.0);
    EXPECT_EQ(g_cautionPanel.masterCautionLatched, 0.0);

    // Unlatched, the master caution shows the warning test.
    g_simState.warnTestFront = 1.0;
    Panel();
    EXPECT_EQ(Light(10), 1.0);
    EXPECT_EQ(Light(30), 0.0);
}

// Whatever the start-up conditions latched is cleared once, in the window
// 7.0 to 7.5 s after the flight started; on the battery alone the master
// caution works through the DC bus; with no power at all it is dark and
// nothing changes.
TEST_F(CautionPanel, TheMasterCautionAtTheStartAndWithoutPower) {
    Power({0, 0, 1, 1, 1, 1, 0, 0}, 0.0, 0.0, 0.0);  // the generators' cautions
    g_cautionPanel.masterCautionTimer = 0.0;
    Panel(2);
    EXPECT_EQ(Light(10), 1.0);
    std::vector<double> lit;
    for (int frame = 2; frame < 160; ++frame) {
        Panel();
        lit.push_back(g_cautionPanel.masterCautionLatched);
    }
    // Cleared in the frame whose timer passes 7.0 s (7.0625), latched until then.
    const std::size_t cleared = static_cast<std::size_t>(7.0625 / kDt) - 3;
    EXPECT_EQ(lit[cleared - 1], 1.0);
    EXPECT_EQ(lit[cleared], 0.0);
    EXPECT_EQ(lit.back(), 0.0);
    EXPECT_EQ(g_cautionPanel.masterCautionTimer, 8.0);

    Power({0, 0, 0, 0, 0, 0, 0, 0}, 0.0, 0.0, 0.0);
    g_fuel.lowFuel[0] = 1.0;
    g_engines[0].engineFire = 1.0;
    Panel(3);
    EXPECT_EQ(Light(10), 0.0);
    EXPECT_EQ(Light(30), 0.0);
    EXPECT_EQ(g_cautionPanel.masterCautionLatched, 0.0);
    EXPECT_EQ(CautionLights(), std::vector<double>(20, 0.0));
}

}  // namespace
