/*
 * Checks the flight-control frame as a whole: which simulator definitions one frame writes and in
 * what order, and when the flap needle is written. Both tests work on the call log of the fake
 * exports.
 */
#include <algorithm>

#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "tests/flightmodel/model/controls/flight_control_fixture.h"

namespace {

using FlightControlFrameTest = FlightControlTest;

TEST_F(FlightControlFrameTest, WritesTheSimulatorsSurfacesInOrderAndTheNoseWheelLast) {
    g_simState.elevatorAxis = 1.0;
    g_simState.aileronAxis = -1.0;
    g_simState.rudderAxis = -1.0;
    LVar(3, 2.0);
    Frames(1);
    std::vector<std::string> definitions;
    for (const FakeExports::Call& c : Fake().Writes())
        if (c.what.compare(0, 4, "def ") == 0) definitions.push_back(c.what);
    // Comparing the whole list also catches a definition that is missing, extra or written twice.
    EXPECT_EQ(definitions,
              (std::vector<std::string>{"def 250", "def 251", "def 287", "def 255", "def 256", "def 261"}));
    EXPECT_EQ(Fake().calls.back().what, "set L#274");
    EXPECT_EQ(Last("def 250"), 16.25 / 35.0);
    EXPECT_EQ(Last("def 251"), 1.0);
    EXPECT_LT(Last("def 287"), 0.0);
    EXPECT_GT(Last("def 255"), 0.0);
}

TEST_F(FlightControlFrameTest, TheFlapNeedleNeedsItsBus) {
    g_flightControls.flapPositionDeg = 27.0;
    LVar(3, 1.0);
    g_prxData.busPower[2] = 0.5;
    Frames(1);
    // 27 degrees is 60 percent, and the bus at 0.5 halves the reading to 30.
    EXPECT_EQ(Last("set L#58"), 30.0);
    // Without this the needle write of the first frame would still be in the log and fail the
    // check below.
    Fake().calls.clear();
    g_prxData.busPower[4] = 0.0;
    Frames(1);
    const auto writes = Fake().Writes();
    EXPECT_TRUE(
        std::none_of(writes.begin(), writes.end(), [](const auto& c) { return c.what == "set L#58"; }));
}

}  // namespace
