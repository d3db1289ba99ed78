/*
 * Checks the flap drive over time and the outputs derived from the flap angles. A test places the
 * lever and, where needed, the flaps, runs frames and compares the common drive position, the left
 * and right angles and the motor state, which is 2 while extending and 3 at rest. Lever positions
 * 0, 1 and 2 stand for 0, 27 and 45 degrees, and the outputs are percentages of 45 degrees.
 */
#include <cmath>

#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "tests/flightmodel/model/controls/flight_control_fixture.h"

namespace {

class FlapDriveTest : public FlightControlTest {
protected:
    static void Lever(double position) { LVar(3, position); }
    // Sets the drive position and both sides together, so that a test starts without an asymmetry.
    static void Flaps(double deg) {
        g_flightControls.flapPositionDeg = deg;
        g_flightControls.leftFlapDeg = deg;
        g_flightControls.rightFlapDeg = deg;
    }
};

TEST_F(FlapDriveTest, FullFlapsTakeElevenSecondsAtTheDriveRate) {
    Lever(2.0);
    Frames(16);
    // One second of running gives the drive rate, 4.095 degrees per second. 175 frames then reach
    // about 44.79 degrees, and the 176th would pass 45, so the exact 45 below also shows the stop
    // at the setting.
    EXPECT_NEAR(g_flightControls.flapPositionDeg, 4.095, 1e-12);
    EXPECT_EQ(g_flightControls.flapMotorState, 2.0);
    Frames(159);  // 10.9375 s
    EXPECT_LT(g_flightControls.flapPositionDeg, 45.0);
    Frames(1);  // 11 s
    EXPECT_EQ(g_flightControls.flapPositionDeg, 45.0);
    EXPECT_EQ(g_flightControls.leftFlapDeg, 45.0);
    EXPECT_EQ(g_flightControls.rightFlapDeg, 45.0);
    EXPECT_EQ(g_flightControls.flapMotorState, 3.0);
    EXPECT_EQ(Last("def 255"), 100.0);
    EXPECT_EQ(Last("def 256"), 100.0);
    EXPECT_EQ(Last("set L#58"), 100.0);
}

TEST_F(FlapDriveTest, TheDriveStopsAtItsSettingAtAnyFrameRate) {
    for (double hz : {20.0, 30.0, 60.0}) {
        for (double from : {0.0, 45.0}) {
            Flaps(from);
            Lever(1.0);
            // Always 8 s of running, whatever the rate; extending from 0 to 27 degrees takes about
            // 6.6 s.
            Frames(static_cast<int>(8 * hz), 1.0 / hz);
            // The extra frames show that the flaps rest exactly on the setting and do not step
            // back and forth around it.
            for (int i = 0; i < 10; ++i) {
                Frames(1, 1.0 / hz);
                EXPECT_EQ(g_flightControls.flapPositionDeg, 27.0) << hz << " Hz from " << from;
                EXPECT_EQ(g_flightControls.flapMotorState, 3.0) << hz << " Hz from " << from;
            }
        }
    }
}

TEST_F(FlapDriveTest, AJammedFlapMakesTheAsymmetry) {
    Flaps(27.0);
    Lever(1.0);
    g_failureEffects.leftFlapJammed = 1.0;
    g_failureEffects.leftFlapJamPosition = 9.0;
    Frames(1);
    EXPECT_EQ(g_flightControls.leftFlapDeg, 9.0);
    EXPECT_EQ(g_flightControls.rightFlapDeg, 27.0);
    EXPECT_EQ(g_flightControls.flapAsymmetryDeg, 18.0);  // right minus left
    EXPECT_EQ(Last("def 255"), 20.0);
    EXPECT_EQ(Last("def 256"), 60.0);
    EXPECT_EQ(Last("set L#58"), 20.0);  // the needle shows the left flap
}

TEST_F(FlapDriveTest, ALowLevelFailureStopsTheFlapsAtTheJamAngle) {
    g_failureSchedule[kPrxFlp] = {1.0, 1.0, 0, 0, 0, 0, 0};
    g_failureEffects.flapJamPositionDeg = 20.0;
    Lever(2.0);
    // The flaps reach 20 degrees after about 4.9 s, so the rest of the 8 s shows that they stay
    // there short of the 45 selected.
    Frames(16 * 8);
    EXPECT_EQ(g_flightControls.flapPositionDeg, 20.0);
    EXPECT_EQ(g_flightControls.flapMotorState, 3.0);
    LVar(14, 1.0);  // the auxiliary switch does not run them either
    Frames(16);
    EXPECT_EQ(g_flightControls.flapPositionDeg, 20.0);
}

TEST_F(FlapDriveTest, TheAuxiliarySwitchRunsTheDriveByTheLever) {
    Flaps(9.0);
    LVar(14, 1.0);
    Lever(2.0);
    Frames(16);
    EXPECT_NEAR(g_flightControls.flapPositionDeg, 9.0 + 4.095, 1e-12);
    // With the auxiliary switch on, the lever gives a direction and not a setting: 2 extends, 1
    // holds and 0 retracts. The flaps therefore stay at 13.095 degrees here instead of going on to
    // 27.
    Lever(1.0);
    Frames(16);
    EXPECT_NEAR(g_flightControls.flapPositionDeg, 9.0 + 4.095, 1e-12);
    Lever(0.0);
    Frames(16 * 5);
    EXPECT_EQ(g_flightControls.flapPositionDeg, 0.0);
}

TEST_F(FlapDriveTest, WithoutPowerTheFlapsStay) {
    // Either bus alone is enough to stop the drive, so they are cut one at a time.
    for (int bus : {0, 3}) {
        SetUp();
        Lever(2.0);
        g_prxData.busPower[bus] = 0.0;
        Frames(16);
        EXPECT_EQ(g_flightControls.flapPositionDeg, 0.0) << bus;
        EXPECT_EQ(g_flightControls.flapMotorState, 3.0) << bus;
        TearDown();
    }
}

TEST_F(FlapDriveTest, AtTheStartOfAFlightTheFlapsStandAtTheLeverAtOnce) {
    const struct {
        const char* name;
        void (*set)();
        double lever, deg;
    } cases[] = {
        {"airborne start", [] { g_prxData.initMode = 3.0; }, 1.0, 27.0},
        {"first 6 s", [] { g_fcsState.fcsStartTimer = 5.0; }, 1.0, 27.0},
        {"cold and dark", [] { g_engineStart.coldStartFlightControls = 1.0; }, 0.0, 0.0},
        {"lever not readable",
         [] {
             g_sysExports.GetLVarValue = nullptr;
             g_prxData.initMode = 1.0;
         },
         0.0, 45.0},
    };
    for (const auto& c : cases) {
        SetUp();
        Flaps(10.0);
        Lever(c.lever);
        // Runs after SetUp, which would otherwise overwrite the start condition of the case.
        c.set();
        // A single frame of normal driving moves the flaps only about 0.26 degrees, so reaching
        // the lever setting from 10 degrees here means a jump.
        Frames(1);
        EXPECT_EQ(g_flightControls.flapPositionDeg, c.deg) << c.name;
        EXPECT_EQ(g_flightControls.leftFlapDeg, c.deg) << c.name;
        EXPECT_EQ(g_flightControls.flapMotorState, 3.0) << c.name;
        TearDown();
    }
}

TEST_F(FlapDriveTest, ThePitchFactorOfTheFlaps) {
    // The factor rises in a straight line over the first 3 degrees: at 1.5 degrees it is 0.9 + 0.5
    // * 1.5 / 3 = 1.15. It belongs to the angle set before the frame, not to the one after that
    // frame's drive step.
    for (const auto& [left, factor] : {std::pair{0.0, 0.9}, {1.5, 1.15}, {3.0, 1.4}, {45.0, 1.4}}) {
        Flaps(left);
        Lever(left == 0.0 ? 0.0 : 2.0);
        Frames(1);
        EXPECT_DOUBLE_EQ(Last("set L:cmfactor"), factor) << left;
    }
}

}  // namespace
