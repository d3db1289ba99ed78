// The fuel system's sub-steps on their records: the load from the loading
// panel, the tank draw through the crossfeed and boost pumps with the tanks
// written back once per second, the starting flow, the feed lines and the
// low-fuel timers.
#include <gtest/gtest.h>

#include <string>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/fuel/fuel_records.h"
#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/fake_exports.h"

namespace {

constexpr double kDt = 0.0625;

class FuelSystem : public testing::Test {
protected:
    void SetUp() override {
        ResetModel();
        InstallFakeExports();
        Fake().namedReadBack = true;
        g_simState.zuluTime = 1000.0;
        g_fuel.previousWholeSecond = 1000.0;
    }
    void TearDown() override { ResetModel(); }
    static double Written(const std::string& what) { return Fake().Written(what); }
    const EngineFrameValues f{kDt, 0.0, 0.0};
};

// A full load is 286 gallons left and 297 right; an empty one leaves 7 and
// 8 gallons; nothing new from the loading panel (-100) or an unbound
// export (-1) loads nothing.
TEST_F(FuelSystem, TheLoadingPanelLoadsBothTanks) {
    struct Case {
        float slider;
        double fraction, left, right;
    };
    const Case cases[] = {
        {50.0f, 0.5, 143.0, 148.5}, {1.0f, 0.01, 7.0, 8.0},      {100.0f, 1.0, 286.0, 297.0},
        {0.0f, 0.0, 7.0, 8.0},      {150.0f, 1.0, 286.0, 297.0},
    };
    for (const Case& c : cases) {
        Fake().calls.clear();
        Fake().fuelSlider = c.slider;
        ApplyFuelLoad(f);
        EXPECT_EQ(Written("set L:FUELSLIDER"), c.slider);
        EXPECT_EQ(Written("set L:FUEL_DMD"), c.fraction) << c.slider;
        EXPECT_EQ(Written("def 236"), c.left) << c.slider;
        EXPECT_EQ(Written("def 239"), c.right) << c.slider;
    }
    for (float nothing : {-100.0f, -1.0f}) {
        Fake().calls.clear();
        Fake().fuelSlider = nothing;
        ApplyFuelLoad(f);
        EXPECT_EQ(Written("set L:FUELSLIDER"), nothing);
        EXPECT_TRUE(Fake().All("def 236").empty());
    }
}

// A load in the frame in which the tanks are written back is what they are
// written with: the bookkeeping goes on from the loaded contents.
TEST_F(FuelSystem, ALoadAtTheTurnOfASecondIsKept) {
    g_fuel.tankPounds[0] = g_fuel.tankPounds[1] = 291.0 * 6.7;
    g_fuel.burntPounds[0] = 3.0;
    g_simState.zuluTime = 1001.0;
    Fake().fuelSlider = 50.0f;
    ApplyFuelLoad(f);
    DrawFuelFromTanks(f);
    const std::vector<double> left = Fake().All("def 236");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0], 143.0);
    EXPECT_NEAR(left[1], 143.0, 1e-12);
    EXPECT_NEAR(Fake().All("def 239")[1], 148.5, 1e-12);
}

// The model's flow less the simulator's is drawn from the tank of each
// engine with the crossfeed closed; with it open from the tank whose boost
// pump runs alone, or shared when both or neither run. Once per second the
// tanks are written back less the fuel counted since the last write; the
// frame of the write and the one after it count nothing.
TEST_F(FuelSystem, TankDrawThroughTheCrossfeedAndBoostPumps) {
    struct Case {
        double crossfeed, leftBoost, rightBoost, leftDraw, rightDraw;
    };
    const Case cases[] = {
        {0.0, 1.0, 1.0, 800.0, 300.0}, {1.0, 1.0, 1.0, 550.0, 550.0}, {1.0, 0.0, 0.0, 550.0, 550.0},
        {1.0, 1.0, 0.0, 1100.0, 0.0},  {1.0, 0.0, 1.0, 0.0, 1100.0},  {1.0, 0.5, 0.0, 0.0, 1100.0},
    };
    g_engines[0].fuelFlowPph = 1800.0;
    g_engines[0].simFuelFlowPph = 1000.0;
    g_engines[1].fuelFlowPph = 1500.0;
    g_engines[1].simFuelFlowPph = 1200.0;
    for (const Case& c : cases) {
        g_fuel.crossfeed = c.crossfeed;
        g_fuel.boostPump[0] = c.leftBoost;
        g_fuel.boostPump[1] = c.rightBoost;
        g_fuel.tankPounds[0] = g_fuel.tankPounds[1] = 670.0;
        // From the write at the turn of the second to the next one.
        g_simState.zuluTime = 1000.0;
        g_fuel.previousWholeSecond = 999.0;
        for (int i = 0; i <= 16; ++i) {
            Fake().calls.clear();
            DrawFuelFromTanks(f);
            g_simState.zuluTime += kDt;
        }
        EXPECT_EQ(g_fuel.tankDrawPph[0], c.leftDraw) << c.crossfeed << c.leftBoost << c.rightBoost;
        EXPECT_EQ(g_fuel.tankDrawPph[1], c.rightDraw) << c.crossfeed << c.leftBoost << c.rightBoost;
        EXPECT_NEAR(Written("def 236"), (670.0 - 14 * kDt * c.leftDraw / 3600.0) / 6.7, 1e-12);
        EXPECT_NEAR(Written("def 239"), (670.0 - 14 * kDt * c.rightDraw / 3600.0) / 6.7, 1e-12);
    }
    // The simulator burning more than the model puts fuel back, up to 1000 gallons.
    g_fuel.crossfeed = 0.0;
    g_engines[0].simFuelFlowPph = 1000000.0;
    g_fuel.tankPounds[0] = 6690.0;
    g_simState.zuluTime = 1000.0;
    g_fuel.previousWholeSecond = 999.0;
    for (int i = 0; i <= 16; ++i) {
        DrawFuelFromTanks(f);
        g_simState.zuluTime += kDt;
    }
    EXPECT_EQ(Written("def 236"), 1000.0);
}

// An engine that does not burn yet draws the starting flow with its run
// switch on, its shutoff valve open and more than 7 gallons in its tank:
// 150 pph standing still at 0 %, 350 at 24 %, less with the airspeed.
TEST_F(FuelSystem, TheStartingFlow) {
    struct Case {
        double runFlag, shutoff, tank, mach, speed, flow;
    };
    const Case cases[] = {
        {1.0, 1.0, 47.0, 0.0, 12.0, 250.0}, {1.0, 1.0, 47.0, 0.0, 30.0, 350.0},
        {1.0, 1.0, 47.0, 0.2, 0.0, 85.5},   {0.5, 1.0, 47.0, 0.0, 24.0, 175.0},
        {1.0, 1.0, 46.9, 0.0, 12.0, 0.0},   {1.0, 0.0, 47.0, 0.0, 12.0, 0.0},
        {0.0, 1.0, 47.0, 0.0, 12.0, 0.0},
    };
    for (const Case& c : cases) {
        g_engines[1].runFlag = c.runFlag;
        g_fuel.fuelShutoff[1] = c.shutoff;
        g_fuel.tankPounds[1] = c.tank;
        g_airData.mach = c.mach;
        g_engines[1].engineSpeed = c.speed;
        EXPECT_NEAR(StartFuelFlowPph(1), c.flow, 1e-12) << c.runFlag << " " << c.tank << " " << c.speed;
    }
}

// With its shutoff valve closed (or the DC bus dead) a running engine
// empties its feed line in 3600 / flow seconds (2 s at 1800 pph); with the
// crossfeed open both engines drink from it. Reopened, it is full at once.
TEST_F(FuelSystem, FeedLinesDrainWithTheFuelCutOff) {
    g_prxData.busPower[2] = 1.0;
    g_fuel.fuelShutoff[1] = 1.0;
    g_engines[0].fuelFlowPph = 1800.0;
    g_engines[1].fuelFlowPph = 600.0;
    for (int i = 0; i < 16; ++i) RunFuelFeedLines(f);
    EXPECT_EQ(g_engines[0].fuelFeedLine, 0.5);
    EXPECT_EQ(g_engines[1].fuelFeedLine, 1.0);
    for (int i = 0; i < 32; ++i) RunFuelFeedLines(f);
    EXPECT_EQ(g_engines[0].fuelFeedLine, 0.0);

    g_fuel.fuelShutoff[0] = 1.0;
    RunFuelFeedLines(f);
    EXPECT_EQ(g_engines[0].fuelFeedLine, 1.0);
    g_prxData.busPower[2] = 0.0;
    g_fuel.crossfeed = 1.0;
    for (int i = 0; i < 24; ++i) RunFuelFeedLines(f);  // 1.5 s at (1800 + 600) / 2 pph
    EXPECT_NEAR(g_engines[0].fuelFeedLine, 0.5, 1e-12);
    EXPECT_NEAR(g_engines[1].fuelFeedLine, 0.5, 1e-12);
}

// A tank below 250 lb shows low fuel after 7.5 s, and not without AC power.
TEST_F(FuelSystem, LowFuelAfterSevenAndAHalfSeconds) {
    g_electrical.acPowerAvailable = 1.0;
    g_fuel.tankPounds[0] = 240.0;
    g_fuel.tankPounds[1] = 250.0;
    for (int i = 0; i < 120; ++i) RunLowFuelTimers(f);
    EXPECT_EQ(g_fuel.lowFuelTimer[0], 7.5);
    EXPECT_EQ(g_fuel.lowFuel[0], 0.0);
    RunLowFuelTimers(f);
    EXPECT_EQ(g_fuel.lowFuel[0], 1.0);
    EXPECT_EQ(g_fuel.lowFuel[1], 0.0);
    for (int i = 0; i < 16; ++i) RunLowFuelTimers(f);
    EXPECT_EQ(g_fuel.lowFuelTimer[0], 8.0);
    g_electrical.acPowerAvailable = 0.0;
    RunLowFuelTimers(f);
    EXPECT_EQ(g_fuel.lowFuel[0], 0.0);
    g_fuel.tankPounds[0] = 260.0;
    RunLowFuelTimers(f);
    EXPECT_EQ(g_fuel.lowFuelTimer[0], 0.0);
}

}  // namespace
