// The instrument controls on their records: the course and heading-bug
// knobs and keys with their wrap, the stepped switches at their limits and
// their clicks, the flight-director switch and its guard, and the compass
// switch's light.
#include "systems/cockpit/instruments/instrument_controls.h"

#include <gtest/gtest.h>

#include "systems/cockpit/instruments/instrument_keys.h"
#include "systems/cockpit/instruments/instrument_records.h"
#include "systems/cockpit/lighting/light_table.h"
#include "tests/systems/cockpit/instruments/instrument_doubles.h"

namespace {

using instrument_test::g_world;
using instrument_test::L;
using Clicks = std::vector<int>;

class InstrumentControls : public testing::Test {
protected:
    void SetUp() override { instrument_test::Reset(); }
};

// The knobs run 1 to 360; the simulator's keys wrap at 360 to 0.
TEST_F(InstrumentControls, CourseAndHeadingBugWrap) {
    struct Case {
        void (*step)(int);
        double (&dial)[2];
        lvar::Index variable;
        double before, after;
    };
    InstrumentState& in = g_instruments;
    const Case cases[] = {
        {HsiCourseUp, in.course, lvar::HSI_CRS, 360.0, 1.0},
        {HsiCourseUp, in.course, lvar::HSI_CRS, 359.0, 360.0},
        {HsiCourseDown, in.course, lvar::HSI_CRS, 1.0, 360.0},
        {HsiCourseDown, in.course, lvar::HSI_CRS, 0.0, 359.0},
        {HsiHeadingUp, in.headingBug, lvar::HSI_HDG, 360.0, 1.0},
        {HsiHeadingDown, in.headingBug, lvar::HSI_HDG, 1.0, 360.0},
        {HsiHeadingDown, in.headingBug, lvar::HSI_HDG, 90.0, 89.0},
    };
    for (const Case& c : cases) {
        c.dial[0] = c.before;
        c.step(0);
        EXPECT_EQ(c.dial[0], c.after) << c.before;
        EXPECT_EQ(L(c.variable), c.after) << c.before;
    }
    in.course[1] = 360.0;
    HsiCourseUp(1);
    EXPECT_EQ(L(lvar::HSI_CRS_R), 1.0);
    EXPECT_EQ(g_world.clicks, Clicks{});

    in.course[0] = in.course[1] = 359.0;
    CourseKeyUp();
    EXPECT_EQ(in.course[0], 0.0);
    EXPECT_EQ(in.course[1], 0.0);
    CourseKeyDown();
    EXPECT_EQ(in.course[0], 359.0);
    in.headingBug[0] = 0.0;
    in.headingBug[1] = 180.0;
    HeadingBugKeyDown();
    EXPECT_EQ(in.headingBug[0], 359.0);
    EXPECT_EQ(in.headingBug[1], 179.0);
    HeadingBugKeyUp();
    HeadingBugKeyUp();
    EXPECT_EQ(in.headingBug[0], 1.0);
    EXPECT_EQ(in.headingBug[1], 181.0);
}

// A stepped control writes its variable also at its limit; the selector
// clicks only when it moved.
TEST_F(InstrumentControls, SteppedControlsStopAtTheirLimits) {
    for (int i = 0; i < 3; ++i) NavModeSelectorUp(1);
    EXPECT_EQ(g_instruments.navSource[1], 2);
    EXPECT_EQ(L(lvar::NAV_MODE_R), 2.0);
    EXPECT_EQ(g_world.clicks, (Clicks{124, 124}));
    g_world.clicks.clear();
    NavModeSelectorDown(0);
    EXPECT_EQ(L(lvar::NAV_MODE), 0.0);
    EXPECT_EQ(g_world.clicks, Clicks{});

    for (int i = 0; i < 12; ++i) AdiPitchTrimUp(0);
    EXPECT_EQ(L(lvar::ADI_PTRIM), 10.0);
    for (int i = 0; i < 25; ++i) AdiPitchTrimDown(1);
    EXPECT_EQ(L(lvar::ADI_PTRIM_R), -10.0);
    EXPECT_EQ(g_world.clicks, Clicks{});
}

// Up to 1 (free gyro) the DIRECT GYRO COMPASS light comes on at once; down,
// it waits for the next powered frame.
TEST_F(InstrumentControls, TheCompassSwitchAndItsLight) {
    CompassSwitchUp(false);
    EXPECT_EQ(L(lvar::COMPASS_SW), 1.0);
    EXPECT_EQ(g_lightTable.values[49], 1.0f);
    EXPECT_EQ(g_lightTable.records[49].brightness, 1.0f);
    EXPECT_EQ(g_lightRedraw.counter[0], 2);
    g_lightRedraw.counter[0] = 0;
    CompassSwitchUp(true);  // at its limit: written again, no click, no redraw
    EXPECT_EQ(g_lightRedraw.counter[0], 0);
    for (int i = 0; i < 3; ++i) CompassSwitchDown(false);
    EXPECT_EQ(L(lvar::COMPASS_SW), -1.0);
    EXPECT_EQ(g_lightTable.values[49], 1.0f);
    EXPECT_EQ(g_world.clicks, (Clicks{45, 45, 45}));
}

TEST_F(InstrumentControls, ButtonsAndTogglesClickEveryTime) {
    AdiFastErectButton(false);
    EXPECT_EQ(g_instruments.fastErect, 1);
    EXPECT_EQ(L(lvar::ADI_FAST_ERECT), 1.0);
    AdiFastErectButton(true);
    EXPECT_EQ(L(lvar::ADI_FAST_ERECT), 0.0);
    SteerModeToggle(0);
    SteerModeToggle(1);
    SteerModeToggle(1);
    EXPECT_EQ(L(lvar::STEER_MODE), 1.0);
    EXPECT_EQ(L(lvar::STEER_MODE_R), 0.0);
    ClockTimerButton(1);
    ClockTimerButton(1);
    EXPECT_EQ(g_instruments.timerState[1], 2);
    ClockTimerButton(0);
    EXPECT_EQ(g_world.clicks, (Clicks{51, 52, 63, 123, 123, 122, 122, 61}));
}

// The switch toggles whatever the guard; closing the guard forces it on.
TEST_F(InstrumentControls, TheFlightDirectorSwitchAndItsGuard) {
    FlightDirectorSwitchToggle();
    EXPECT_EQ(g_instruments.attitudeSystemOn, 1);
    EXPECT_EQ(L(lvar::FLT_DIR_SW), 0.0);
    FlightDirectorSwitchToggle();  // the guard closed
    EXPECT_EQ(g_instruments.attitudeSystemOn, 0);
    EXPECT_EQ(L(lvar::FLT_DIR_SW), 1.0);
    EXPECT_EQ(g_world.clicks, (Clicks{12, 12}));

    g_world.clicks.clear();
    FlightDirectorGuardToggle();
    EXPECT_EQ(L(lvar::FLT_DIR_G), 1.0);
    EXPECT_EQ(g_instruments.attitudeSystemOn, 0);
    EXPECT_EQ(g_world.clicks, Clicks{10});
    g_world.clicks.clear();
    g_world.lvars[lvar::FLT_DIR_G] = 1.9;  // read as 1: open
    FlightDirectorGuardToggle();
    EXPECT_EQ(L(lvar::FLT_DIR_G), 0.0);
    EXPECT_EQ(L(lvar::FLT_DIR_SW), 0.0);
    EXPECT_EQ(g_instruments.attitudeSystemOn, 1);
    EXPECT_EQ(g_world.clicks, (Clicks{11, 12}));
}

}  // namespace
