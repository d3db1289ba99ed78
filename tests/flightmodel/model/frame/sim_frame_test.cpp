/*
 * Runs whole frames through SimFrameCallback on the fake exports, without a host or a loaded
 * library. One test takes the call log apart to prove the order of the steps; the others look at
 * g_bodyState to see when a frame holds the simulator's motion instead of integrating. The fixture
 * puts the shell in its started state by hand, with the lookup tables built, and undoes both
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/tables/table_groups.h"
#include "interface/mod_exports.h"
#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/fake_exports.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sets up a frame that would integrate: started, SIM_ON at 1 and a known motion in the simulator.
// A test that expects a hold therefore has to bring about the reason itself.
class SimFrameTest : public testing::Test {
protected:
    void SetUp() override {
        ResetModel();
        InstallFakeExports();
        g_shell.started = true;  // as DLLStart leaves it: with the tables
        // Setting the started flag by hand builds no tables, so they are built here; TearDown
        // frees the same four groups.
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

    // Seven matches none of the sampled values, so a frame that leaves the body state untouched
    // cannot pass ExpectSampled.
    static constexpr BodyState kPrevious{7, 7, 7, 7, 7, 7};
    // The simulator's axes are reordered and partly reversed: u is body Z, v is body X and w is
    // minus body Y, so -2 becomes 2. The rates go from degrees to radians, with p the negated Z
    // rate (-15 becomes 15), q the negated X rate and r the Y rate. The integrator's own copy of u
    // must follow too.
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

// An empty log means that not even the clock, the first read of a frame, was asked for.
TEST_F(SimFrameTest, DoesNothingUntilStarted) {
    g_shell.started = false;
    EXPECT_EQ(SimFrameCallback(0.0625), 0);
    EXPECT_TRUE(Fake().calls.empty());
}

// Each step that acts today by the first and the last of its own calls, in
// the frame's order; a step that lands later adds its row where it runs.
// Every step must come wholly after the one before it.
TEST_F(SimFrameTest, RunsTheStepsInOrderThenWritesBack) {
    struct Step {
        const char* name;
        const char* first;
        const char* last;
    };
    // The crash limbo read can mark the start of FlightModelFrame only because SIM_ON is 1 in the
    // fixture; with 0, ReadSimState would read it earlier.
    const Step steps[] = {
        {"ReadSimState", "E:ZULU TIME, seconds", "A:SURFACE CONDITION, enum"},
        {"EngineFrame", "set L:deltaoil1", "set L#2"},
        {"FlightModelFrame", "L:HXNQE CRASH LIMBO, bool", "set L#273"},
        {"FlightControlFrame", "L:AZ_EDO, enum", "set L#274"},
        {"ReadMassProperties", "A:CG PERCENT, Percent over 100", "A:TOTAL WEIGHT CROSS COUPLED MOI, enum"},
        {"FailureFrame", "L:REALISM, enum", "A:AMBIENT IN CLOUD, bool"},
        {"CommandedFailureFrame", "set L:egt1_start_factor", "set L:egt1_factor"},
        {"SoundEventFrame", "L:CAMERA OFFSET BODY Z, meters", "A:EXIT OPEN:1, percent"},
        {"ElectricalOxygenFrame", "def 279", "set L:oxy_read_factor"},
        {"AirDataFrame", "A:RELATIVE WIND VELOCITY BODY Z, meter per second", "set light 39"},
        {"the write-back", "def 100", "def 257"},
    };
    EXPECT_EQ(SimFrameCallback(0.0625), 0);
    std::vector<std::string> calls;
    for (const FakeExports::Call& c : Fake().calls) calls.push_back(c.what);
    // A label that was never logged gives the size of the log, which lies past any end and fails
    // the check of end against begin.
    const auto first = [&](const char* what) {
        return std::find(calls.begin(), calls.end(), what) - calls.begin();
    };
    // Turns the reverse search into a forward index: in a log of 5 calls, a match on the newest
    // one gives 5 - 0 - 1 = 4. A missing label gives -1.
    const auto last = [&](const char* what) {
        return calls.rend() - std::find(calls.rbegin(), calls.rend(), what) - 1;
    };
    // Starting at -1 lets the first step begin at index 0 under the same strict comparison as the
    // rest.
    std::ptrdiff_t previousEnd = -1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const std::ptrdiff_t begin = first(step.first), end = last(step.last);
        ASSERT_LT(end, static_cast<std::ptrdiff_t>(calls.size())) << step.last;
        EXPECT_GE(end, begin);
        EXPECT_GT(begin, previousEnd);
        previousEnd = end;
    }
    EXPECT_EQ(first("E:ZULU TIME, seconds"), 0);
    EXPECT_EQ(calls.back(), "def 257");
}

TEST_F(SimFrameTest, AFrameWithoutTimeHoldsTheSampledMotion) {
    SimFrameCallback(0.0);
    ExpectSampled();
}

TEST_F(SimFrameTest, NegativeOrNonFiniteTimeStepsAreFramesWithoutTime) {
    for (double dt : {-0.0625, kNaN, std::numeric_limits<double>::infinity()}) {
        g_bodyState = kPrevious;
        // Preset to 1 so that the 0 checked below must have been written by this call. The body
        // state is reset as well, because the pass before left the sampled motion in it.
        g_simState.dt = 1.0;
        SimFrameCallback(dt);
        EXPECT_EQ(g_simState.dt, 0.0) << dt;
        ExpectSampled();
    }
}

// Goes through three reasons in turn: SIM_ON at 0, then crash limbo with SIM_ON back at 1, then an
// airborne start in a frame without time. The body state is reset before the second and third call
// so that an earlier result cannot satisfy them.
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
    // The sample has v at 1 and all three rates other than zero, so zeros here show that the
    // trimmed state replaced it.
    EXPECT_EQ(g_bodyState.v, 0.0);
    EXPECT_EQ(g_bodyState.p, 0.0);
    EXPECT_EQ(g_bodyState.q, 0.0);
    EXPECT_EQ(g_bodyState.r, 0.0);
}

}  // namespace
