#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/tables/table_groups.h"
#include "interface/mod_exports.h"
#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/fake_exports.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class SimFrameTest : public testing::Test {
protected:
    void SetUp() override {
        ResetModel();
        InstallFakeExports();
        g_shell.started = true;  // as DLLStart leaves it: with the tables
        BuildEngineTables();
        BuildAeroTables();
        BuildFcsTables();
        BuildAirDataTables();
        FakeExports& f = Fake();
        f.simVars["L:SIM_ON, enum"] = 1.0;
        f.simVars["A:VELOCITY BODY X, meter per second"] = 1.0;
        f.simVars["A:VELOCITY BODY Y, meter per second"] = -2.0;
        f.simVars["A:VELOCITY BODY Z, meter per second"] = 150.0;
        f.simVars["A:ROTATION VELOCITY BODY X, degrees per second"] = 5.0;
        f.simVars["A:ROTATION VELOCITY BODY Y, degrees per second"] = 10.0;
        f.simVars["A:ROTATION VELOCITY BODY Z, degrees per second"] = -15.0;
        g_bodyState = kPrevious;
    }
    void TearDown() override {
        FreeEngineTables();
        FreeAeroTables();
        FreeFcsTables();
        FreeAirDataTables();
        ResetModel();
    }

    static constexpr BodyState kPrevious{7, 7, 7, 7, 7, 7};
    static void ExpectSampled() {
        EXPECT_EQ(g_bodyState.u, 150.0);
        EXPECT_EQ(g_bodyState.v, 1.0);
        EXPECT_EQ(g_bodyState.w, 2.0);
        EXPECT_EQ(g_bodyState.p, 15.0 * 0.017453292519943295);
        EXPECT_EQ(g_bodyState.q, -5.0 * 0.017453292519943295);
        EXPECT_EQ(g_bodyState.r, 10.0 * 0.017453292519943295);
        EXPECT_EQ(g_dynamics.substep.u, 150.0);
    }
};

TEST_F(SimFrameTest, DoesNothingUntilStarted) {
    g_shell.started = false;
    EXPECT_EQ(SimFrameCallback(0.0625), 0);
    EXPECT_TRUE(Fake().calls.empty());
}

TEST_F(SimFrameTest, RunsTheStepsInOrderThenWritesBack) {
    EXPECT_EQ(SimFrameCallback(0.0625), 0);
    const std::vector<std::string> reads = Fake().Reads();
    const auto at = [&](const char* what) {
        return std::find(reads.begin(), reads.end(), what) - reads.begin();
    };
    EXPECT_EQ(at("E:ZULU TIME, seconds"), 0);
    EXPECT_LT(at("A:SURFACE CONDITION, enum"),
              at("A:VELOCITY BODY Z, meter per second"));  // sampling, dynamics
    EXPECT_LT(at("A:VELOCITY BODY Z, meter per second"),
              at("A:CG PERCENT, Percent over 100"));   // mass properties
    EXPECT_EQ(reads.back(), "A:SIM ON GROUND, bool");  // the write-back's own read
    EXPECT_EQ(Fake().calls.back().what, "def 257");
}

TEST_F(SimFrameTest, AFrameWithoutTimeHoldsTheSampledMotion) {
    SimFrameCallback(0.0);
    ExpectSampled();
}

TEST_F(SimFrameTest, NegativeOrNonFiniteTimeStepsAreFramesWithoutTime) {
    for (double dt : {-0.0625, kNaN, std::numeric_limits<double>::infinity()}) {
        g_bodyState = kPrevious;
        g_simState.dt = 1.0;
        SimFrameCallback(dt);
        EXPECT_EQ(g_simState.dt, 0.0) << dt;
        ExpectSampled();
    }
}

TEST_F(SimFrameTest, HoldsUntilTheFlightModelIsOnAndWhileHeld) {
    Fake().simVars["L:SIM_ON, enum"] = 0.0;
    SimFrameCallback(0.0625);
    ExpectSampled();

    Fake().simVars["L:SIM_ON, enum"] = 1.0;
    Fake().simVars["L:HXNQE CRASH LIMBO, bool"] = 1.0;
    g_bodyState = kPrevious;
    SimFrameCallback(0.0625);
    ExpectSampled();

    Fake().simVars["L:HXNQE CRASH LIMBO, bool"] = 0.0;
    // An airborne-start request puts the trimmed state in the sample's place
    // (level, not rotating) and is taken once.
    g_prxData.initMode = 1.0;
    g_bodyState = kPrevious;
    SimFrameCallback(0.0);
    EXPECT_EQ(g_prxData.initMode, 0.0);
    EXPECT_EQ(g_bodyState.v, 0.0);
    EXPECT_EQ(g_bodyState.p, 0.0);
    EXPECT_EQ(g_bodyState.q, 0.0);
    EXPECT_EQ(g_bodyState.r, 0.0);
}

}  // namespace
