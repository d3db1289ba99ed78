// The power feed on its records: the defaults without ZR5B_mod and on a
// ready-to-fly start, the flight model's buses handed to each consumer,
// the canopy lights' change test, the standby altimeter flag and the
// battery switch's binding.
#include "systems/cockpit/instruments/power_feed.h"

#include <gtest/gtest.h>

#include "systems/cockpit/instruments/instrument_records.h"
#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/lighting/lighting_records.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "tests/systems/cockpit/instruments/instrument_doubles.h"

namespace {

using instrument_test::g_world;
using instrument_test::L;

class PowerFeed : public testing::Test {
protected:
    void SetUp() override { instrument_test::Reset(); }
    static void SetBuses(std::initializer_list<double> values) {
        int i = 0;
        for (double v : values) g_world.block.busPower[i++] = v;
    }
    // What each consumer was handed, in the order of the fan-out.
    static std::vector<double> HandedOut() {
        return {g_instruments.power,
                g_standbyAdi[0].power,
                g_standbyAdi[1].power,
                g_warningTone.power,
                g_navReceiver.supplyPower,
                g_iffPanel.supplyPower,
                g_exteriorLights.power[0],
                g_exteriorLights.power[1],
                g_uhfRadio[0].supplyPower,
                g_uhfRadio[1].supplyPower,
                g_tacan.supplyPowerA,
                g_tacan.supplyPowerB,
                g_lighting.consoleInstrumentPower,
                g_lighting.floodPower,
                g_lighting.canopyPowerA,
                g_lighting.canopyPowerB};
    }
    static std::vector<double> FannedOut(const double (&bus)[8]) {
        return {bus[3], bus[3], bus[3], bus[3], bus[3], bus[3], bus[0], bus[3],
                bus[4], bus[5], bus[4], bus[4], bus[0], bus[1], bus[1], bus[3]};
    }
};

const std::vector<double> kDefaults = {28.0, 28.0, 28.0, 28.0, 28.0,  28.0,  115.0, 28.0,
                                       28.0, 28.0, 28.0, 28.0, 115.0, 115.0, 115.0, 28.0};

TEST_F(PowerFeed, WithoutTheFlightModelTheDefaultsStayForGood) {
    instrument_test::WithoutFlightModel();
    for (double now : {0.0, 5.0, 100.0, 10000.0}) {
        UpdatePowerFeed(now);
        EXPECT_EQ(HandedOut(), kDefaults) << now;
    }
    const double defaults[8] = {115.0, 115.0, 24.0, 28.0, 28.0, 28.0, 0.0, 0.0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(g_powerFeed.bus[i], defaults[i]) << i;
    EXPECT_EQ(g_world.lvars.count(lvar::ALT_STBY), 0u);
}

// The defaults hold for more than 10 s, then give way once the flight
// model's left AC bus is up.
TEST_F(PowerFeed, AReadyToFlyStartShowsTheDefaultsUntilTheFlightModelPowersBusZero) {
    g_world.general.readyToFly = 1;
    SetBuses({0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
    UpdatePowerFeed(20.0);
    EXPECT_EQ(HandedOut(), kDefaults);
    UpdatePowerFeed(30.0);  // exactly 10 s
    EXPECT_EQ(HandedOut(), kDefaults);
    UpdatePowerFeed(45.0);  // bus 0 still down
    EXPECT_EQ(HandedOut(), kDefaults);
    SetBuses({0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2});
    UpdatePowerFeed(45.0625);
    EXPECT_EQ(HandedOut(), FannedOut(g_world.block.busPower));
    EXPECT_EQ(g_powerFeed.bus[7], 0.2);
    SetBuses({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    UpdatePowerFeed(46.0);  // the flight model's values from now on, whatever they are
    EXPECT_EQ(HandedOut(), std::vector<double>(16, 0.0));
}

// A cold start copies the flight model's buses from the first frame; while
// bus 3 is down both standby altimeters show their flag, and its return
// writes nothing.
TEST_F(PowerFeed, AColdStartFollowsTheBusesAtOnceAndFlagsTheStandbyAltimeters) {
    SetBuses({0.0, 0.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0});
    UpdatePowerFeed(0.0);
    EXPECT_EQ(HandedOut(), FannedOut(g_world.block.busPower));
    EXPECT_EQ(L(lvar::ALT_STBY), 1.0);
    EXPECT_EQ(L(lvar::ALT_STBY_R), 1.0);
    g_world.lvars[lvar::ALT_STBY] = 0.0;  // the altimeter's own switch
    SetBuses({1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
    UpdatePowerFeed(0.0625);
    EXPECT_EQ(HandedOut(), std::vector<double>(16, 1.0));
    EXPECT_EQ(L(lvar::ALT_STBY), 0.0);
}

// The canopy lights' two supplies and bus 4 are watched: a change of any of
// them recomputes every light, which marks the texture for redrawing.
TEST_F(PowerFeed, ACanopyLightSupplyChangeRecomputesEveryLight) {
    SetBuses({1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
    g_lighting.testRear = 1;
    UpdatePowerFeed(0.0);
    EXPECT_EQ(g_lightRedraw.counter[0], 2);
    EXPECT_EQ(g_lightTable.records[20].brightness, 1.0f);  // the rear test lights the rear panel
    const auto unchanged = [] {
        g_lightRedraw.counter[0] = 0;
        UpdatePowerFeed(1.0);
        return g_lightRedraw.counter[0] == 0;
    };
    EXPECT_TRUE(unchanged());
    g_world.block.busPower[0] = 0.5;  // console lighting: not watched
    EXPECT_TRUE(unchanged());
    for (int bus : {1, 3, 4}) {
        g_world.block.busPower[bus] = 0.25;
        EXPECT_FALSE(unchanged()) << bus;
    }
}

// Module stop unloads ZR5B_mod with its block: the feed lets go of it, and
// the next start's first frame takes the block of the module loaded then.
TEST_F(PowerFeed, ModuleStopLetsGoOfTheUnloadedBlock) {
    SetBuses({1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
    UpdatePowerFeed(0.0);
    EXPECT_EQ(g_powerFeed.block, &g_world.block);
    ResetPowerFeed();
    EXPECT_EQ(g_powerFeed.block, nullptr);
    EXPECT_EQ(g_powerFeed.initTime, -1.0);
    static PrxDataBlock reloaded{};
    reloaded.busPower[3] = 0.5;
    g_lifeCycle.flightModel.GetPRXDATAAddress = [](void** out) {
        *out = &reloaded;
        return 0;
    };
    UpdatePowerFeed(100.0);
    EXPECT_EQ(g_powerFeed.block, &reloaded);
    EXPECT_EQ(g_instruments.power, 0.5);
}

// A key binding toggles the switch at each press; a following controller
// binding sets it from the control whenever the control changes.
TEST_F(PowerFeed, TheBatterySwitchFollowsItsBinding) {
    constexpr int kBattery = 19;
    UpdatePowerFeed(0.0);
    EXPECT_EQ(g_world.lvars.count(lvar::MST_BATTERY), 0u);  // no binding: nothing happens

    g_keyCommands.hasKey[kBattery] = 1;
    const double afterPresses[] = {1.0, 1.0, 0.0, 0.0, 1.0};
    for (int i = 0; i < 5; ++i) {
        g_keyCommands.held[kBattery] = i % 2 == 0 ? 1 : 0;
        UpdatePowerFeed(1.0 + i);
        EXPECT_EQ(L(lvar::MST_BATTERY), afterPresses[i]) << i;
    }
    g_keyCommands.held[kBattery] = 0;
    UpdatePowerFeed(7.0);
    g_world.lvars[lvar::MST_BATTERY] = 2.7;  // anything but 0 counts as on
    g_keyCommands.held[kBattery] = 1;
    UpdatePowerFeed(8.0);
    EXPECT_EQ(L(lvar::MST_BATTERY), 0.0);

    g_keyCommands = KeyCommandState{};
    BindingFileRecord r{};
    r.button = 3;
    r.state = 255;
    g_input.bindings[kBattery] = {0, r};
    auto& buttons = g_input.joysticks[0].state.rgbButtons;
    buttons[2] = 0x80;
    UpdatePowerFeed(9.0);
    EXPECT_EQ(L(lvar::MST_BATTERY), 1.0);
    g_world.lvars[lvar::MST_BATTERY] = 0.0;  // the cockpit switch clicked off
    UpdatePowerFeed(10.0);                   // the control has not changed
    EXPECT_EQ(L(lvar::MST_BATTERY), 0.0);
    buttons[2] = 0x00;
    g_world.lvars[lvar::MST_BATTERY] = 1.0;
    UpdatePowerFeed(11.0);
    EXPECT_EQ(L(lvar::MST_BATTERY), 0.0);
}

}  // namespace
