// The flight instruments in the host with the stub flight model on a
// ready-to-fly start: the power feed's defaults power them, closing the
// attitude-system guard switches them on, and they show the simulator's
// attitude, heading and time.
#include <gtest/gtest.h>

#include "tests/systems/core/systems_host.h"

namespace {

using FlightInstruments = systems_test::SystemsTest;

TEST_F(FlightInstruments, ClosingTheGuardSwitchesTheAttitudeSystemOn) {
    Frames(2);
    EXPECT_EQ(L("ADI_OFF"), 1.0);  // the system starts switched off
    EXPECT_EQ(L("STBY_ADI_OFF"), 1.0);
    EXPECT_EQ(L("STBY_ADI_CAGE"), 0.0);  // uncaged by the ready-to-fly start
    Click(0x11016);                      // open the guard
    Click(0x11016);                      // close it: the switch on
    EXPECT_EQ(L("FLT_DIR_G"), 0.0);
    EXPECT_EQ(L("FLT_DIR_SW"), 0.0);
    // Switched on only now, the gyro spins up and erects: the aircraft
    // stands nearly level, so that takes a frame or two.
    Frames(80);  // 5 s: the compass card slaves at twice its error per second
    EXPECT_EQ(L("ADI_OFF"), 0.0);
    EXPECT_EQ(L("ADI_OFF_R"), 0.0);
    EXPECT_EQ(L("STBY_ADI_OFF"), 0.0);
    EXPECT_DOUBLE_EQ(L("STBY_ADI_PITCH"), -A("PLANE PITCH DEGREES, degrees"));
    // Slaved, the compass card has run to the magnetic heading.
    EXPECT_NEAR(L("HSI_ROSE"), A("PLANE HEADING DEGREES MAGNETIC, degrees"), 0.1);
    EXPECT_EQ(L("MAG_COMP"), A("WISKEY COMPASS INDICATION DEGREES, degrees"));
    EXPECT_EQ(L("HSI_DIST_OFF"), 1.0);  // no TACAN station
    EXPECT_EQ(L("ADI_BSTEER"), 2.0);

    Click(0x11017);  // the switch off
    EXPECT_EQ(L("ADI_OFF"), 1.0);
    EXPECT_EQ(L("STBY_ADI_OFF"), 1.0);
}

// UTC from the calendar clock (the scenario's 12:00:00Z plus the process
// time) on the 12-hour dial.
TEST_F(FlightInstruments, TheClocksShowUtc) {
    host().Frame();
    const double hours = L("CLOCK_H");
    EXPECT_GE(hours, 0.0);
    EXPECT_LT(hours, 1.0 / 60.0);
    EXPECT_NEAR(L("CLOCK_M"), hours * 60.0, 1e-9);
}

}  // namespace
