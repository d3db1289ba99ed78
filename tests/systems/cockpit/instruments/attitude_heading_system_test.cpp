// The attitude and heading instruments on their records: the first update,
// the attitude gyro from spin-up to erected, turn needle and slip ball, the
// heading system slaved and free, each seat's HSI and steering bars in each
// mode (the receivers' records set directly), the clocks and timer, and the
// knob bindings' repeat.
#include "systems/cockpit/instruments/attitude_heading_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "systems/cockpit/instruments/instrument_controls.h"
#include "systems/cockpit/instruments/instrument_records.h"
#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/cockpit/seat/camera_seat.h"
#include "systems/core/controls/input_records.h"
#include "tests/systems/cockpit/instruments/instrument_doubles.h"

namespace {

using instrument_test::g_world;
using instrument_test::L;
constexpr double kDegrees = 57.29577951308232;

class AttitudeHeading : public testing::Test {
protected:
    void SetUp() override {
        instrument_test::Reset();
        instrument_test::SetAttitude(0.0, 0.0);
    }
    static void Powered() {
        g_instruments.power = 28.0;
        g_instruments.attitudeSystemOn = 1;
    }
    static void Headings(double magnetic, double trueHeading) {
        instrument_test::SetAVar(avar::PLANE_HEADING_DEGREES_MAGNETIC, unit::Degrees, magnetic);
        instrument_test::SetAVar(avar::PLANE_HEADING_DEGREES_TRUE, unit::Degrees, trueHeading);
    }
    static void Update(double now) { UpdateAttitudeHeadingSystem(now); }
};

// Ready to fly: the ADI shows the aircraft's attitude at once (pitch nose up
// positive) and then follows it, drifting towards level by 1 degree per
// minute; the misc file sets both seats' bug and course.
TEST_F(AttitudeHeading, AReadyToFlyStartShowsTheAttitudeAtOnce) {
    g_world.general.readyToFly = 1;
    g_world.misc = MiscFile{{0.5, 0.5}, 0, 275, 123};
    Powered();
    instrument_test::SetAttitude(-5.0, 10.0);
    Update(100.0);
    EXPECT_EQ(L(lvar::ADI_OFF), 0.0);
    EXPECT_EQ(L(lvar::ADI_OFF_R), 0.0);
    EXPECT_EQ(L(lvar::ADI_PITCH), 5.0);
    EXPECT_EQ(L(lvar::ADI_BANK_R), 10.0);
    EXPECT_EQ(g_instruments.course[1], 123.0);
    EXPECT_EQ(g_instruments.headingBug[0], 275.0);

    instrument_test::SetAttitude(-6.0, 12.0);
    g_instruments.pitchTrim[1] = -3.0;
    Update(100.0625);
    EXPECT_DOUBLE_EQ(L(lvar::ADI_PITCH), 6.0 - 0.0625 / 60.0);
    EXPECT_DOUBLE_EQ(L(lvar::ADI_PITCH_R), 3.0 - 0.0625 / 60.0);
    EXPECT_DOUBLE_EQ(L(lvar::ADI_BANK), 12.0 - 0.0625 / 60.0);
}

// The first update has no time step; powered from it, the gyro and the turn
// needle show numbers, not NaN.
TEST_F(AttitudeHeading, TheFirstPoweredUpdateDividesByNoZeroTimeStep) {
    Powered();
    Headings(90.0, 95.0);
    Update(3.0);
    for (lvar::Index v : {lvar::ADI_PITCH, lvar::ADI_BANK, lvar::ADI_TURN, lvar::ADI_BSTEER})
        EXPECT_TRUE(std::isfinite(L(v))) << v;
    EXPECT_EQ(L(lvar::ADI_TURN), 0.0);
    Update(3.25);
    EXPECT_TRUE(std::isfinite(L(lvar::ADI_PITCH)));
}

// Cold: the display decays towards 0 (spin-up), then erects at 1 degree per
// minute towards the attitude the accelerations give, proportionally within
// half a degree, and shows the OFF flag until it has erected.
TEST_F(AttitudeHeading, AColdGyroSpinsUpErectsAndThenFollows) {
    Powered();
    InstrumentState& in = g_instruments;
    in.lastUpdateTime = 0.0;
    in.displayedPitch = 8.0;
    in.displayedBank = 0.5;
    Update(0.5);
    EXPECT_EQ(in.gyroState, 0);
    EXPECT_EQ(L(lvar::ADI_PITCH), 4.0);
    EXPECT_EQ(L(lvar::ADI_OFF), 1.0);
    Update(1.0);  // 2.0
    Update(1.5);  // 1.0: still not below 1
    EXPECT_EQ(in.gyroState, 0);
    instrument_test::SetAttitude(3.0, 0.0);  // the reference: 3 degrees (the simulator's sign)
    Update(2.0);                             // 0.5: spun up, and erecting in the same update
    EXPECT_EQ(in.gyroState, 1);
    EXPECT_DOUBLE_EQ(in.displayedPitch, 0.5 + 0.5 / 60.0);
    EXPECT_EQ(L(lvar::ADI_OFF), 1.0);

    in.displayedPitch = 2.9;
    in.displayedBank = 0.1;
    Update(8.0);  // within the band: 2 x 0.1 x 6 / 60, erected, and the drift of 6 s
    EXPECT_EQ(in.gyroState, 2);
    EXPECT_NEAR(in.displayedPitch, 2.9 + 0.02 - 0.1, 1e-12);
    EXPECT_NEAR(in.displayedBank, 0.1 - 0.02 - 0.1, 1e-12);
    EXPECT_EQ(L(lvar::ADI_OFF), 0.0);
}

// Fast erect: 16 degrees per minute towards level, on top of the gyro.
TEST_F(AttitudeHeading, FastErectLevelsTheDisplayQuickly) {
    Powered();
    InstrumentState& in = g_instruments;
    in.gyroState = 2;
    in.lastUpdateTime = 0.0;
    in.displayedPitch = 10.0;
    in.displayedBank = -10.0;
    in.fastErect = 1;
    Update(15.0);
    EXPECT_DOUBLE_EQ(in.displayedPitch, 10.0 - 4.0 - 0.25);
    EXPECT_DOUBLE_EQ(in.displayedBank, -10.0 + 4.0 + 0.25);
}

TEST_F(AttitudeHeading, WithoutPowerTheFlagsShowAndTheDisplayFreezes) {
    Powered();
    InstrumentState& in = g_instruments;
    in.gyroState = 2;
    in.displayedPitch = 4.0;
    Update(0.0);
    g_instruments.attitudeSystemOn = 0;
    instrument_test::SetAttitude(-20.0, 30.0);
    Update(1.0);
    EXPECT_EQ(in.gyroState, 0);
    EXPECT_DOUBLE_EQ(L(lvar::ADI_PITCH), 4.0);
    for (lvar::Index v : {lvar::ADI_OFF, lvar::ADI_OFF_R, lvar::ADI_CRS_WARN, lvar::ADI_CRS_WARN_R,
                          lvar::ADI_GS_WARN, lvar::ADI_GS_WARN_R, lvar::HSI_DIST_OFF, lvar::HSI_DIST_OFF_R})
        EXPECT_EQ(L(v), 1.0) << v;
}

// A standard-rate turn and a bit more (3.82 degrees per second) and 5
// degrees of sideslip deflect needle and ball fully; the unwrapped heading
// difference across 360/0 does so for one frame.
TEST_F(AttitudeHeading, TurnNeedleAndSlipBall) {
    Powered();
    Headings(0.0, 90.0);
    Update(0.0);
    Headings(0.0, 93.0);
    instrument_test::SetAVar(avar::INCIDENCE_BETA, unit::Degrees, 2.5);
    Update(1.0);
    EXPECT_DOUBLE_EQ(L(lvar::ADI_TURN), 3.0 / 3.82);
    EXPECT_EQ(L(lvar::ADI_SLIP), 0.5);
    instrument_test::SetAVar(avar::INCIDENCE_BETA, unit::Degrees, -12.0);
    Headings(0.0, 359.0);
    Update(1.0625);
    EXPECT_EQ(L(lvar::ADI_TURN), 1.0);
    Headings(0.0, 1.0);
    Update(1.125);
    EXPECT_EQ(L(lvar::ADI_TURN), -1.0);
    EXPECT_EQ(L(lvar::ADI_SLIP), -1.0);
}

// Slaved (switch -1 or 0) the gyro heading runs to the magnetic heading at
// twice the error per second and then follows it; free (switch 1) it turns
// with the true heading and drifts with the earth's rate and the transport.
TEST_F(AttitudeHeading, TheHeadingSystemSlavedAndFree) {
    Powered();
    InstrumentState& in = g_instruments;
    Headings(10.0, 25.0);
    Update(0.0);
    in.compassSwitch = -1;
    Update(0.25);
    EXPECT_EQ(L(lvar::HSI_ROSE), 5.0);
    in.compassSwitch = 0;
    Update(0.5);
    EXPECT_EQ(L(lvar::HSI_ROSE), 7.5);
    for (double t = 0.75; in.synchronised == 0; t += 0.25) Update(t);
    EXPECT_EQ(in.gyroHeading, 10.0);
    Headings(12.0, 27.0);
    Update(100.0);
    EXPECT_EQ(L(lvar::HSI_ROSE), 12.0);
    EXPECT_EQ(g_lightTable.values[49], 0.0f);

    in.compassSwitch = 1;
    Headings(20.0, 35.0);
    Update(101.0);  // the flag clears; the heading holds for this frame
    EXPECT_EQ(in.synchronised, 0);
    EXPECT_EQ(L(lvar::HSI_ROSE), 12.0);
    EXPECT_EQ(g_lightTable.values[49], 1.0f);  // DIRECT GYRO COMPASS
    const double latitude = 30.0 / kDegrees;
    instrument_test::SetAVar(avar::PLANE_LATITUDE, unit::Radians, latitude);
    instrument_test::SetAVar(avar::PLANE_LONGITUDE, unit::Degrees, -122.0);
    Headings(20.0, 40.0);
    Update(103.0);
    EXPECT_DOUBLE_EQ(in.gyroHeading, 12.0 + 5.0 + std::sin(latitude) * -0.004166 * 2.0);
    instrument_test::SetAVar(avar::PLANE_LONGITUDE, unit::Degrees, -121.0);
    Update(104.0);
    EXPECT_DOUBLE_EQ(in.gyroHeading,
                     std::fmod(12.0 + 5.0 + std::sin(latitude) * -0.004166 * 2.0 +
                                   std::sin(latitude) * -0.004166 - std::sin(latitude) + 360.0,
                               360.0));
}

struct HsiCase {
    const char* what;
    int source;
    void (*receivers)();
    double cdi, distance, distanceOff, pointer, toFrom, glideSlope;
};

void Vor() {
    NavReceiverState& n = g_navReceiver;
    n.hasNav = 1;
    n.hasDme = 1;
    n.dme = 12.5;
    n.radial = 192.0;  // 12 degrees off the course 0, to the station
    n.bearing = 10.0;
    n.gsValid = 1;
    n.gsDeviation = 0.3;
}

// Course 0 in every case; the distance last shown was 7.
TEST_F(AttitudeHeading, EachSeatsHsiFollowsItsSource) {
    const HsiCase cases[] = {
        {"VOR, 12 degrees off", 1, Vor, 1.0, 12.5, 0.0, 10.0, 1.0, 0.5},
        {"VOR, 6 degrees off, from", 1,
         [] {
             Vor();
             g_navReceiver.radial = 186.0;
             g_navReceiver.bearing = 100.0;
             g_navReceiver.gsValid = 0;
             g_navReceiver.hasDme = 0;
         },
         0.5, 7.0, 1.0, 100.0, 2.0, -0.25},
        {"localizer, 3 degrees", 2,
         [] {
             Vor();
             g_navReceiver.hasLocalizer = 1;
             g_navReceiver.radialError = 3.0;
         },
         1.0, 12.5, 0.0, 10.0, 2.0, 0.5},  // TO/FROM as it was
        {"localizer, 1.5 degrees", 2,
         [] {
             Vor();
             g_navReceiver.hasLocalizer = 1;
             g_navReceiver.radialError = -1.5;
         },
         -0.5, 12.5, 0.0, 10.0, 2.0, 0.5},
        {"NAV without a signal", 1, [] { g_navReceiver.hasDme = 0; }, 0.0, 7.0, 1.0, 0.0, 0.0, 0.0},
        {"TACAN received", 0,
         [] {
             TacanState& t = g_tacan;
             t.received = 1;
             t.dmeValid = 1;
             t.dme = 40.0;
             t.radial = 174.0;
             t.bearing = 354.0;
         },
         -0.5, 40.0, 0.0, 354.0, 1.0, 0.0},
        {"TACAN out of range", 0, [] { g_tacan.bearing = 90.0; }, 0.0, 7.0, 1.0, 0.0, 0.0, 0.0},
        {"no such source", 3, Vor, 0.25, 7.0, 0.0, 45.0, 2.0, -0.25},
    };
    Powered();
    for (const HsiCase& c : cases) {
        for (int seat = 0; seat < 2; ++seat) {
            SetUp();
            Powered();
            InstrumentState& in = g_instruments;
            in.navSource[seat] = c.source;
            in.navSource[1 - seat] = 3;
            for (int s = 0; s < 2; ++s) {
                in.distance[s] = 7.0;
                in.courseDeviation[s] = 0.25;
                in.bearingPointer[s] = 45.0;
                in.toFrom[s] = 2;
                in.glideSlopeDeviation[s] = -0.25;
            }
            c.receivers();
            Update(0.0);
            const bool rear = seat == 1;
            EXPECT_DOUBLE_EQ(L(rear ? lvar::HSI_CDI_R : lvar::HSI_CDI), c.cdi) << c.what << seat;
            EXPECT_EQ(L(rear ? lvar::HSI_DIST_R : lvar::HSI_DIST), c.distance) << c.what << seat;
            EXPECT_EQ(L(rear ? lvar::HSI_DIST_OFF_R : lvar::HSI_DIST_OFF), c.distanceOff) << c.what << seat;
            EXPECT_EQ(L(rear ? lvar::HSI_PT1_R : lvar::HSI_PT1), c.pointer) << c.what << seat;
            EXPECT_EQ(L(rear ? lvar::HSI_TOFROM_R : lvar::HSI_TOFROM), c.toFrom) << c.what << seat;
            EXPECT_EQ(L(rear ? lvar::ADI_GS_R : lvar::ADI_GS), c.glideSlope) << c.what << seat;
            // The other seat, on no source, keeps what it showed.
            EXPECT_EQ(L(rear ? lvar::HSI_CDI : lvar::HSI_CDI_R), 0.25) << c.what << seat;
        }
    }
}

struct SteeringCase {
    const char* what;
    int source;
    std::uint8_t headingMode;
    double gyroHeading, displayedBank;
    void (*receivers)();
    double bank, pitch, courseWarning, glideSlopeWarning;
};

// Course 90, heading bug 100 in every case; the pitch bar last showed 0.3.
TEST_F(AttitudeHeading, TheSteeringBarsInEachMode) {
    const SteeringCase cases[] = {
        {"heading, 10 degrees off", 1, 1, 90.0, 0.0, [] {}, 21.0 / 35.0, 0.3, 0.0, 1.0},
        {"heading, across north", 1, 1, 350.0, -14.0, [] {}, (-14.0 + 35.0) / 35.0, 0.3, 0.0, 1.0},
        {"TACAN, 0.5 degrees off", 0, 0, 91.0, 0.0,
         [] {
             g_tacan.received = 1;
             g_tacan.radial = 270.5;  // e = 0.5: intercept 92
         },
         6.0 / 35.0, 2.0, 0.0, 1.0},
        {"TACAN, reverse sensing", 0, 0, 271.0, 0.0,
         [] {
             g_tacan.received = 1;
             g_tacan.radial = 270.5;  // the reverse intercept: 268
         },
         -18.0 / 35.0, 2.0, 0.0, 1.0},
        {"TACAN, 20 degrees off", 0, 0, 135.0, 10.0,
         [] {
             g_tacan.received = 1;
             g_tacan.radial = 290.0;  // intercept 135
         },
         10.0 / 35.0, 2.0, 0.0, 1.0},
        {"TACAN out of range", 0, 0, 90.0, 0.0, [] {}, 2.0, 2.0, 1.0, 1.0},
        {"VOR, 0.5 degrees off", 1, 0, 91.0, 0.0,
         [] {
             g_navReceiver.hasNav = 1;
             g_navReceiver.radial = 270.5;
         },
         6.0 / 35.0, 2.0, 0.0, 1.0},
        {"localizer", 1, 0, 90.0, 0.0,
         [] {
             g_navReceiver.hasNav = 1;
             g_navReceiver.hasLocalizer = 1;
             g_navReceiver.radialError = 1.0;  // intercept 94
         },
         24.0 / 35.0, 2.0, 0.0, 1.0},
        {"localizer on approach", 2, 0, 90.0, -20.0,
         [] {
             g_navReceiver.hasNav = 1;
             g_navReceiver.hasLocalizer = 1;
             g_navReceiver.radialError = 1.0;
         },
         -5.0 / 15.0, 2.0, 0.0, 1.0},
        {"localizer beyond 2.5 degrees", 1, 0, 90.0, 0.0,
         [] {
             g_navReceiver.hasNav = 1;
             g_navReceiver.hasLocalizer = 1;
             g_navReceiver.radialError = -3.0;  // intercept 45
         },
         -1.0, 2.0, 0.0, 1.0},
        {"glide slope", 2, 0, 90.0, 0.0,
         [] {
             g_navReceiver.hasNav = 1;
             g_navReceiver.hasLocalizer = 1;
             g_navReceiver.gsValid = 1;
             g_navReceiver.gsDeviation = 0.3;  // 0.5 of full scale
             g_navReceiver.gsAngle = 3.0;
             instrument_test::SetAVar(avar::VELOCITY_WORLD_Y, unit::MetersPerSecond,
                                      -100.0 * std::tan(3.5 / kDegrees));
             instrument_test::SetAVar(avar::GROUND_VELOCITY, unit::MetersPerSecond, 100.0);
         },
         0.0, 0.2, 0.0, 0.0},
        // The pitch bar follows a valid glide slope even without a NAV signal.
        {"NAV without a signal", 2, 0, 90.0, 0.0, [] { g_navReceiver.gsValid = 1; }, 2.0, 0.0, 1.0, 0.0},
    };
    for (const SteeringCase& c : cases) {
        for (int seat = 0; seat < 2; ++seat) {
            SetUp();
            Powered();
            InstrumentState& in = g_instruments;
            in.navSource[seat] = c.source;
            in.steeringMode[seat] = c.headingMode;
            in.course[seat] = 90.0;
            in.headingBug[seat] = 100.0;
            in.pitchSteering[seat] = 0.3;
            in.gyroHeading = c.gyroHeading;
            in.synchronised = 1;
            in.compassSwitch = 1;  // free: the gyro heading holds
            Headings(c.gyroHeading, 0.0);
            in.gyroState = 2;
            in.displayedBank = c.displayedBank;
            in.lastUpdateTime = 0.0;
            c.receivers();
            Update(0.0);
            const bool rear = seat == 1;
            EXPECT_NEAR(L(rear ? lvar::ADI_BSTEER_R : lvar::ADI_BSTEER), c.bank, 1e-9) << c.what << seat;
            EXPECT_NEAR(L(rear ? lvar::ADI_PSTEER_R : lvar::ADI_PSTEER), c.pitch, 1e-9) << c.what << seat;
            EXPECT_EQ(L(rear ? lvar::ADI_CRS_WARN_R : lvar::ADI_CRS_WARN), c.courseWarning) << c.what << seat;
            EXPECT_EQ(L(rear ? lvar::ADI_GS_WARN_R : lvar::ADI_GS_WARN), c.glideSlopeWarning)
                << c.what << seat;
        }
    }
}

// UTC 13:45:30 with an offset of 20 minutes: 14:05:30 on a 12-hour dial,
// the hands between the marks.
TEST_F(AttitudeHeading, TheClocksShowUtcLocalOrSimulationTime) {
    g_world.utc = {2026, 6, 1, 1, 13, 45, 30, 0};
    g_world.local = {2026, 6, 1, 1, 23, 59, 0, 0};
    g_world.absoluteTime = 86400.0 * 739583 + 3600.0 * 7 + 90.0;  // a whole number of days, then 07:01:30
    g_instruments.lastUpdateTime = 0.0;                           // the general file read
    g_instruments.clockOffsetMinutes[0] = 20;
    g_instruments.clockOffsetMinutes[1] = -30;
    const struct {
        std::int32_t mode;
        double front[2], rear[2];
    } cases[] = {
        {0, {2.0 + 5.5 / 60.0, 5.5}, {1.0 + 15.5 / 60.0, 15.5}},
        {1, {0.0 + 19.0 / 60.0, 19.0}, {11.0 + 29.0 / 60.0, 29.0}},
        {2, {7.0 + 21.5 / 60.0, 21.5}, {6.0 + 31.5 / 60.0, 31.5}},
        {7, {2.0 + 5.5 / 60.0, 5.5}, {1.0 + 15.5 / 60.0, 15.5}},  // unknown: UTC
    };
    for (const auto& c : cases) {
        g_instruments.clockMode = c.mode;
        Update(0.0);
        EXPECT_NEAR(L(lvar::CLOCK_H), c.front[0], 1e-9) << c.mode;
        EXPECT_NEAR(L(lvar::CLOCK_M), c.front[1], 1e-9) << c.mode;
        EXPECT_NEAR(L(lvar::CLOCK_H_R), c.rear[0], 1e-9) << c.mode;
        EXPECT_NEAR(L(lvar::CLOCK_M_R), c.rear[1], 1e-9) << c.mode;
    }
}

// The elapsed-time hand runs from the first update after the press, stops
// at the second press and returns to 0 at the third, in the same update.
TEST_F(AttitudeHeading, TheElapsedTimeHandRunsStopsAndResets) {
    Update(10.0);
    ClockTimerButton(1);
    Update(20.0);
    EXPECT_EQ(L(lvar::CLOCK_S_R), 0.0);
    Update(95.5);
    EXPECT_EQ(L(lvar::CLOCK_S_R), 15.5);
    EXPECT_DOUBLE_EQ(g_instruments.elapsedMinutes[1], 75.5 / 60.0);
    EXPECT_EQ(L(lvar::CLOCK_S), 0.0);
    ClockTimerButton(1);
    Update(200.0);
    EXPECT_EQ(L(lvar::CLOCK_S_R), 15.5);
    ClockTimerButton(1);
    Update(201.0);
    EXPECT_EQ(L(lvar::CLOCK_S_R), 0.0);
    EXPECT_EQ(g_instruments.timerState[1], 0);
    ClockTimerButton(1);
    Update(202.0);
    Update(232.25);
    EXPECT_EQ(L(lvar::CLOCK_S_R), 30.25);
}

// A held course key steps at once, then when the clock is within 0.02 s
// after a fifth of a second, and every frame after 1.5 s; the heading knob
// paces by the time held. The eye's seat is stepped.
TEST_F(AttitudeHeading, AHeldKnobBindingRepeats) {
    InstrumentState& in = g_instruments;
    in.course[0] = in.course[1] = 100.0;
    g_keyCommands.held[15] = 1;  // course up
    const std::pair<double, double> course[] = {{100.01, 101.0}, {100.05, 101.0}, {100.205, 102.0},
                                                {100.3, 102.0},  {101.41, 103.0}, {101.45, 103.0},
                                                {101.52, 104.0}, {101.53, 105.0}, {101.54, 106.0}};
    for (const auto& [now, expected] : course) {
        Update(now);
        EXPECT_EQ(in.course[0], expected) << now;
    }
    g_keyCommands.held[15] = 0;
    Update(102.0);
    EXPECT_EQ(in.courseKnobRepeatStart, -1.0);
    g_cameraSeat.eyePosition.z = -1.2f;  // the rear seat
    g_keyCommands.held[16] = 1;          // course down
    Update(102.13);
    EXPECT_EQ(in.course[1], 99.0);
    EXPECT_EQ(in.course[0], 106.0);
    g_keyCommands.held[16] = 0;

    in.headingBug[1] = 1.0;
    g_keyCommands.held[18] = 1;  // heading down
    const std::pair<double, double> heading[] = {{7.33, 360.0}, {7.34, 359.0}, {7.43, 359.0}, {7.535, 358.0},
                                                 {8.5, 358.0},  {8.84, 357.0}, {8.85, 356.0}};
    for (const auto& [now, expected] : heading) {
        Update(now);
        EXPECT_EQ(in.headingBug[1], expected) << now;
    }
}

}  // namespace
