/*
 * Checks the aileron part of the flight-control frame: how stick, gear and hydraulic pressure
 * become two surface angles, how the lateral trim runs, and what two levels of failure do. Each
 * case writes its inputs into the global records and the fake exports, runs frames, then reads the
 * records and the last values written. The loops call SetUp and TearDown themselves, so a case
 * starts from the fixture's conditions and not from the previous case.
 */
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "tests/flightmodel/model/controls/flight_control_fixture.h"

namespace {

using AileronControlTest = FlightControlTest;

TEST_F(AileronControlTest, TheCommandSplitsOverBothAileronsWithinTheirTravel) {
    const struct {
        double stick, gearRight, utilityPsi, flightControlPsi, left, right;
    } cases[] = {
        {-1.0, 0.0, 3000.0, 3000.0, 16.25, -16.25},  // gear up: 32.5 deg
        {-1.0, 0.75, 3000.0, 3000.0, 16.25, -16.25},
        {-1.0, 1.0, 3000.0, 3000.0, 25.0, -35.0},  // gear down: 60 deg, what the left cannot take goes right
        {1.0, 1.0, 3000.0, 3000.0, -30.0, 25.0},
        {-0.5, 0.0, 3000.0, 3000.0, 3.25, -3.25},  // the stick shaping: a fifth at half stick
        {-1.0, 0.0, 600.0, 600.0, 8.125, -8.125},  // half hydraulic authority
        {-1.0, 0.0, 300.0, 300.0, 0.0, 0.0},
        {0.0, 0.0, 3000.0, 3000.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SetUp();
        g_simState.aileronAxis = c.stick;
        g_simState.gearRightPosition = c.gearRight;
        Hydraulics(c.utilityPsi, c.flightControlPsi);
        Frames(1);
        const std::string what =
            std::to_string(c.stick) + " " + std::to_string(c.gearRight) + " " + std::to_string(c.utilityPsi);
        // With full left stick and the gear down the angles are 25 and -35, so the differential is
        // 60 and the mean is -5.
        EXPECT_DOUBLE_EQ(g_flightControls.aileronDifferentialDeg, c.left - c.right) << what;
        EXPECT_DOUBLE_EQ(g_flightControls.aileronMeanDeg, (c.left + c.right) / 2.0) << what;
        // The two outputs are scaled with opposite signs, so 16.25 and -16.25 both come out as
        // about 0.464.
        EXPECT_DOUBLE_EQ(Last("set L#269"), c.left / 35.0) << what;
        EXPECT_DOUBLE_EQ(Last("set L#270"), c.right / -35.0) << what;
        EXPECT_DOUBLE_EQ(Last("def 250"), c.left / 35.0) << what;
        // This output carries the stick before shaping: -0.5 is expected here although the
        // surfaces move only a fifth.
        EXPECT_EQ(Last("set L#235"), c.stick) << what;
        TearDown();
    }
}

TEST_F(AileronControlTest, TheTrimRunsAtTheSliderSpeedUpToItsLimit) {
    for (const auto& [slider, perSecond] : {std::pair{0.5, 0.025}, {0.0, 0.005}, {1.0, 0.1}}) {
        SetUp();
        g_prxData.trimSlider[1] = slider;
        g_simState.aileronAxis = 0.25;
        Input(1, 1.0);
        Frames(16);
        EXPECT_NEAR(g_fcsState.aileronTrim, perSecond, 1e-15) << slider;
        EXPECT_NEAR(Last("set L#235"), 0.25 + perSecond, 1e-15) << slider;
        TearDown();
    }
    SetUp();
    g_prxData.trimSlider[1] = 1.0;
    Input(1, -1.0);
    // 8 s at 0.1 per second would give 0.8, so the run must end on the limit of 0.6218.
    Frames(16 * 8);
    EXPECT_EQ(g_fcsState.aileronTrim, -0.6218);
    g_simState.aileronAxis = -0.5;
    Frames(1);
    EXPECT_EQ(Last("set L#235"), -1.0);  // trim and stick together stop at full deflection
}

// A low-level failure shifts both sides: 3.575 is 0.22 of 16.25, against 0.2 for the same stick
// without it. A high-level failure holds only the left surface, at 10 or at its travel limit of
// 25, while the right keeps its normal -16.25.
TEST_F(AileronControlTest, Failures) {
    const struct {
        const char* name;
        double level, leftFailed, leftOffset, stick, left, right;
    } cases[] = {
        {"low: the offset biases the command", 1.0, 1.0, 0.04, -0.5, 3.575, -3.575},
        {"high: the failed side is held", 2.0, 1.0, 10.0, -1.0, 10.0, -16.25},
        {"high: held within its travel", 2.0, 1.0, 40.0, -1.0, 25.0, -16.25},
    };
    for (const auto& c : cases) {
        SetUp();
        g_failureSchedule[kPrxAil] = {c.level, 1.0, 0, 0, 0, 0, 0};
        g_failureEffects.leftAileronFailed = c.leftFailed;
        g_failureEffects.leftAileronOffset = c.leftOffset;
        g_simState.aileronAxis = c.stick;
        Frames(1);
        EXPECT_DOUBLE_EQ(Last("set L#269"), c.left / 35.0) << c.name;
        EXPECT_DOUBLE_EQ(Last("set L#270"), c.right / -35.0) << c.name;
        TearDown();
    }
}

}  // namespace
