// The shipped flights flown end to end by zr5b-sim with the add-on's three
// modules: each scenario's own checks hold (exit code 0), and over its whole
// trace the flight does what the scenario says. The simulator's signs: pitch
// and pitch rate are negative nose up, bank and roll rate negative to the
// right.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "tests/scenarios/flight_trace.h"
#include "tests/support/read_file.h"
#include "tests/support/temp_dir.h"

namespace {

using flight_test::Flight;

constexpr const char* kAltitude = "A:PLANE ALTITUDE, feet";
constexpr const char* kAirspeed = "A:AIRSPEED INDICATED, knots";
constexpr const char* kOnGround = "A:SIM ON GROUND, bool";
constexpr const char* kVerticalSpeed = "A:VERTICAL SPEED, feet per minute";
constexpr const char* kPitch = "A:PLANE PITCH DEGREES, degrees";
constexpr const char* kBank = "A:PLANE BANK DEGREES, degrees";
constexpr const char* kHeading = "A:PLANE HEADING DEGREES TRUE, degrees";
constexpr const char* kAlpha = "A:INCIDENCE ALPHA, degrees";
constexpr const char* kPitchRate = "A:ROTATION VELOCITY BODY X, degrees per second";
constexpr const char* kRollRate = "A:ROTATION VELOCITY BODY Z, degrees per second";
constexpr const char* kGForce = "A:G FORCE, GForce";

class Flights : public ::testing::Test {
protected:
    // Flies the scenario; its own checks must all hold and every recorded value be a number.
    Flight Fly(const std::string& name) {
        Flight f = flight_test::Fly(name, dir_.Path());
        EXPECT_EQ(f.exitCode, 0) << f.errors;
        EXPECT_EQ(f.errors, "");
        EXPECT_FALSE(f.rows.empty());
        for (const auto& row : f.rows)
            for (std::size_t k = 0; k < row.size(); ++k)
                EXPECT_TRUE(std::isfinite(row[k])) << f.names[k] << " at t = " << row[0];
        EXPECT_EQ(f.events.find("\"kind\":\"frame_error\""), std::string::npos);
        return f;
    }

    test_support::TempDir dir_;
};

TEST_F(Flights, TheDefaultFlightTakesOffClimbsLevelsOffAndTurns) {
    const Flight f = Fly("default");
    // Held on the brakes at military power, then rolling until the rotation
    // at 22 s, airborne from the lift-off on and never on the ground again.
    EXPECT_LT(f.Max("A:GROUND VELOCITY, knots", 0.0, 5.5), 0.1);
    EXPECT_EQ(f.Min(kOnGround, 0.0, 22.0), 1.0);
    EXPECT_EQ(f.Max(kOnGround, 23.5, 150.0), 0.0);
    EXPECT_GT(f.Min(kAltitude, 30.0, 150.0), 50.0);
    // The take-off roll accelerates all the way.
    const std::vector<double> speed = f.Column(kAirspeed);
    for (std::size_t i = f.RowAt(7.0); i <= f.RowAt(22.0); ++i) EXPECT_GT(speed[i], speed[i - 1]) << i;
    // Climbing from the lift-off to the level-off.
    EXPECT_GT(f.Min(kVerticalSpeed, 30.0, 74.0), 1000.0);
    EXPECT_GT(f.Max(kVerticalSpeed, 30.0, 74.0), 5000.0);
    // Level near 5000 ft from 85 s on, in and out of the turn.
    EXPECT_GT(f.Min(kAltitude, 85.0, 150.0), 4500.0);
    EXPECT_LT(f.Max(kAltitude, 85.0, 150.0), 5800.0);
    // Wings level until the turn, banked right in it, level again after it.
    EXPECT_LT(f.Max(kBank, 30.0, 99.5) - f.Min(kBank, 30.0, 99.5), 2.0);
    EXPECT_LT(f.Max(kBank, 102.0, 120.0), -15.0);
    EXPECT_LT(std::fabs(f.At(kBank, 150.0)), 15.0);
    EXPECT_NEAR(f.At(kHeading, 99.5), 181.0, 2.0);
    EXPECT_GT(f.At(kHeading, 120.0), 210.0);
    // A flight within the aircraft's envelope throughout; the lift-off pulls
    // little more than 1 g, the push-over at the level-off down to a third.
    EXPECT_LT(f.Max(kGForce, 0.0, 150.0), 2.0);
    EXPECT_LT(f.Max(kGForce, 22.0, 26.0), 1.3);
    EXPECT_GT(f.Min(kGForce, 0.0, 150.0), 0.2);
    EXPECT_LT(f.Max(kAirspeed, 0.0, 150.0), 350.0);
    for (const char* rpm : {"B:engineRpm[0]", "B:engineRpm[1]"}) {
        EXPECT_GT(f.Min(rpm, 0.5, 150.0), 50.0) << rpm;
        EXPECT_LT(f.Max(rpm, 0.5, 150.0), 103.0) << rpm;
    }
    EXPECT_LT(f.Max("A:GENERAL ENG EXHAUST GAS TEMPERATURE:1, celsius", 0.0, 150.0), 660.0);
}

TEST_F(Flights, AnAirborneStartTrimsItselfAndFliesOnForAMinute) {
    const Flight f = Fly("airborne_trim");
    EXPECT_LT(f.Max(kPitchRate, 0.5, 60.0), 0.5);
    EXPECT_GT(f.Min(kPitchRate, 0.5, 60.0), -0.5);
    EXPECT_GT(f.Min(kAltitude, 0.0, 60.0), 9000.0);
    EXPECT_LT(f.Max(kAltitude, 0.0, 60.0), 10100.0);
    EXPECT_GT(f.Min(kAirspeed, 0.0, 60.0), 285.0);
    EXPECT_LT(f.Max(kAirspeed, 0.0, 60.0), 315.0);
    EXPECT_LT(f.Max(kBank, 0.0, 60.0) - f.Min(kBank, 0.0, 60.0), 0.5);
    // At its trimmed angle of attack from the first half second on.
    EXPECT_GT(f.Min(kAlpha, 0.5, 60.0), 3.0);
    EXPECT_LT(f.Max(kAlpha, 0.5, 60.0), 4.0);
    EXPECT_NEAR(f.Min(kGForce, 2.0, 60.0), 1.0, 0.1);
    EXPECT_NEAR(f.Max(kGForce, 2.0, 60.0), 1.0, 0.1);
}

TEST_F(Flights, AStickPullPitchesUpAndTheReleaseReturnsToADampedFlight) {
    const Flight f = Fly("stick_pull");
    const double alphaBefore = f.At(kAlpha, 9.5), pitchBefore = f.At(kPitch, 9.5);
    // Nose up during the pull, with the load factor: about 2 g.
    EXPECT_LT(f.Min(kPitchRate, 10.0, 12.0), -4.0);
    EXPECT_GT(f.Max(kGForce, 10.0, 12.0), 2.0);
    EXPECT_LT(f.Max(kGForce, 10.0, 12.0), 2.5);
    EXPECT_LT(f.At(kPitch, 12.0), pitchBefore - 5.0);
    EXPECT_GT(f.Max(kAlpha, 10.0, 12.0), alphaBefore + 2.0);
    // Released: back to the trimmed angle of attack, the pitch rate dying out.
    EXPECT_LT(std::fabs(f.At(kAlpha, 15.0) - alphaBefore), 0.3);
    EXPECT_LT(f.Max(kPitchRate, 14.0, 40.0), 0.6);
    EXPECT_GT(f.Min(kPitchRate, 14.0, 40.0), -0.6);
    EXPECT_GT(f.Min(kAlpha, 14.0, 40.0), alphaBefore - 0.3);
    EXPECT_LT(f.Max(kAlpha, 14.0, 40.0), alphaBefore + 0.3);
}

TEST_F(Flights, ARollInputRollsRightAndStopsWhenTheStickCentres) {
    const Flight f = Fly("roll_input");
    EXPECT_LT(std::fabs(f.At(kBank, 9.5)), 0.5);
    // Rolling right while the stick is right.
    EXPECT_LT(f.Max(kRollRate, 10.5, 11.0), -20.0);
    EXPECT_LT(f.At(kBank, 11.0), -20.0);
    // Centred: the roll stops within a second and the aircraft stays banked right, turning right.
    EXPECT_LT(f.Max(kRollRate, 12.0, 30.0), 1.5);
    EXPECT_GT(f.Min(kRollRate, 12.0, 30.0), -1.5);
    EXPECT_LT(f.Max(kBank, 12.0, 30.0), -15.0);
    EXPECT_GT(f.Min(kBank, 12.0, 30.0), -40.0);
    const std::vector<double> heading = f.Column(kHeading);
    for (std::size_t i = f.RowAt(11.5); i < heading.size(); ++i) EXPECT_GT(heading[i], heading[i - 1]) << i;
}

// The gauge modules restarted in flight at 20 s: the flight-model module,
// loaded afresh, takes the flight up where it was (the systems module's
// airborne start trims it level at the speed it flies) instead of starting
// from rest in an atmosphere of nothing.
TEST_F(Flights, ARestartInFlightFliesOnWithoutAJump) {
    const Flight f = Fly("restart_in_flight");
    const std::vector<double> speed = f.Column(kAirspeed), altitude = f.Column(kAltitude);
    for (std::size_t i = f.RowAt(19.0); i <= f.RowAt(25.0); ++i) {
        EXPECT_LT(std::fabs(speed[i] - speed[i - 1]), 0.5) << "t = " << f.rows[i][0];
        EXPECT_LT(std::fabs(altitude[i] - altitude[i - 1]), 10.0) << "t = " << f.rows[i][0];
    }
    EXPECT_GT(f.Min(kAirspeed, 20.0, 25.0), f.At(kAirspeed, 19.75) - 2.0);
    EXPECT_LT(f.Max(kAirspeed, 20.0, 25.0), f.At(kAirspeed, 19.75) + 2.0);
    // Trimmed level again: a few degrees nose up, no pitching or rolling.
    EXPECT_GT(f.Min(kPitch, 20.0, 40.0), -5.0);
    EXPECT_LT(f.Max(kPitch, 20.0, 40.0), 0.0);
    EXPECT_LT(f.Max(kPitchRate, 20.25, 40.0), 0.6);
    EXPECT_GT(f.Min(kPitchRate, 20.25, 40.0), -0.6);
    EXPECT_LT(std::fabs(f.Max(kBank, 20.0, 40.0)), 1.0);
    EXPECT_LT(std::fabs(f.Min(kBank, 20.0, 40.0)), 1.0);
}

// The gauge modules restarted on the take-off roll at 10 s, about 37 kt: the
// roll goes on accelerating from the speed it had, to the lift-off.
TEST_F(Flights, ARestartOnTheTakeOffRollRollsOnWithoutSlowingDown) {
    const Flight f = Fly("restart_take_off_roll");
    const std::vector<double> speed = f.Column("A:GROUND VELOCITY, knots");
    for (std::size_t i = f.RowAt(7.0); i <= f.RowAt(22.0); ++i)
        EXPECT_GT(speed[i], speed[i - 1]) << "t = " << f.rows[i][0];
    EXPECT_GT(f.At("A:GROUND VELOCITY, knots", 10.25), f.At("A:GROUND VELOCITY, knots", 9.75));
    EXPECT_EQ(f.Min(kOnGround, 0.0, 22.0), 1.0);
    EXPECT_EQ(f.Max(kOnGround, 24.0, 40.0), 0.0);
    EXPECT_GT(f.Min(kVerticalSpeed, 30.0, 40.0), 500.0);
}

TEST_F(Flights, AColdAndDarkAircraftStandsStillAndStartsWithTheAirStarter) {
    const Flight f = Fly("cold_dark_start");
    constexpr const char* kN2Left = "A:TURB ENG CORRECTED N2:1, percent";
    // Standing still with the brakes off throughout, stopped or at idle; the
    // chocks that come with the cart set the parking brake within a second.
    EXPECT_LT(f.Max("A:GROUND VELOCITY, knots", 0.5, 100.0), 0.05);
    EXPECT_EQ(f.Max("A:BRAKE LEFT POSITION, position", 0.5, 100.0), 0.0);
    EXPECT_EQ(f.Max("A:BRAKE PARKING POSITION, position", 0.5, 10.0), 0.0);
    EXPECT_EQ(f.Min("A:BRAKE PARKING POSITION, position", 11.0, 100.0), 1.0);
    // Dark until the cart is connected; the left engine turned, not burning,
    // until its start button, then lit within two seconds.
    EXPECT_EQ(f.Max("B:busPower[2]", 0.5, 9.5), 0.0);
    EXPECT_EQ(f.Max(kN2Left, 0.5, 10.5), 0.0);
    EXPECT_EQ(f.Max("A:GENERAL ENG COMBUSTION:1, bool", 0.5, 19.5), 0.0);
    EXPECT_EQ(f.Min("A:GENERAL ENG COMBUSTION:1, bool", 22.0, 100.0), 1.0);
    EXPECT_EQ(f.Max("A:GENERAL ENG COMBUSTION:2, bool", 0.5, 48.5), 0.0);
    EXPECT_EQ(f.Min("A:GENERAL ENG COMBUSTION:2, bool", 51.0, 100.0), 1.0);
    // Light-off inside its window, then idle.
    EXPECT_GT(f.At(kN2Left, 20.0), 12.0);
    EXPECT_LT(f.At(kN2Left, 20.0), 27.0);
    EXPECT_NEAR(f.Min(kN2Left, 35.0, 100.0), 52.0, 0.5);
    EXPECT_NEAR(f.Max(kN2Left, 35.0, 100.0), 52.0, 0.5);
}

TEST_F(Flights, ALandingRollsOutOnItsBrakes) {
    const Flight f = Fly("landing");
    // Airborne on the approach, down from about 28 s and never off the ground again.
    EXPECT_EQ(f.Max(kOnGround, 0.0, 27.5), 0.0);
    EXPECT_EQ(f.Min(kOnGround, 28.5, 70.0), 1.0);
    EXPECT_GT(f.Min(kVerticalSpeed, 27.5, 28.0), -500.0);  // settling at about 300 ft/min
    // The struts take the touchdown without bottoming, the legs stay down.
    for (const char* leg : {"A:GEAR ANIMATION POSITION:0, keyframe", "A:GEAR ANIMATION POSITION:1, keyframe",
                            "A:GEAR ANIMATION POSITION:2, keyframe"})
        EXPECT_LT(f.Max(leg, 28.0, 70.0), 199.0) << leg;
    for (const char* leg : {"A:GEAR CENTER POSITION, percent over 100", "A:GEAR LEFT POSITION, percent over 100",
                            "A:GEAR RIGHT POSITION, percent over 100"})
        EXPECT_EQ(f.Min(leg, 10.0, 70.0), 1.0) << leg;
    // Slowing all the way on the brakes to a stop.
    const std::vector<double> speed = f.Column("A:GROUND VELOCITY, knots");
    for (std::size_t i = f.RowAt(31.0); i <= f.RowAt(50.0); ++i) EXPECT_LT(speed[i], speed[i - 1]) << i;
    EXPECT_LT(f.At("A:GROUND VELOCITY, knots", 55.0), 0.05);
}

TEST_F(Flights, AHardLandingCollapsesTheGear) {
    const Flight f = Fly("hard_landing");
    EXPECT_LT(f.Min(kVerticalSpeed, 22.0, 23.0), -3000.0);
    // Every leg collapsed at the touchdown and stays at its resting place.
    EXPECT_EQ(f.Min("A:GEAR LEFT POSITION, percent over 100", 20.0, 22.5), 1.0);
    EXPECT_EQ(f.Max("A:GEAR LEFT POSITION, percent over 100", 23.5, 50.0), 0.5);
    EXPECT_EQ(f.Min("A:GEAR RIGHT POSITION, percent over 100", 23.5, 50.0), 0.5);
    EXPECT_LE(f.Max("A:GEAR CENTER POSITION, percent over 100", 23.5, 50.0), 0.3);
    // Sliding low on the folded gear and the airframe to a stop.
    EXPECT_LT(f.Max("A:PLANE ALT ABOVE GROUND, feet", 26.0, 50.0), 1.8);
    EXPECT_LT(f.At("A:GROUND VELOCITY, knots", 45.0), 0.05);
}

TEST_F(Flights, AnEngineFlamesOutWhenItsFuelIsCutOff) {
    const Flight f = Fly("flame_out");
    EXPECT_EQ(f.Min("A:GENERAL ENG COMBUSTION:1, bool", 0.5, 12.5), 1.0);
    EXPECT_EQ(f.Max("A:GENERAL ENG COMBUSTION:1, bool", 14.5, 30.0), 0.0);
    EXPECT_EQ(f.Min("A:GENERAL ENG COMBUSTION:2, bool", 0.5, 30.0), 1.0);
    // Running down after the flame-out.
    EXPECT_LT(f.At("B:engineRpm[0]", 30.0), 25.0);
}

// The flaps fail through the failure settings: published at their high
// level from the first frame in which more than a minute is counted (from
// 4 s on), jammed where they stood, retracted, whatever the lever does.
TEST_F(Flights, AFlapFailureScheduledThroughTheSettingsJamsTheFlaps) {
    const Flight f = Fly("flap_failure");
    constexpr const char* kFailure = "B:failureState[4]";
    constexpr const char* kLeftFlap = "A:TRAILING EDGE FLAPS LEFT PERCENT, percent";
    constexpr const char* kRightFlap = "A:TRAILING EDGE FLAPS RIGHT PERCENT, percent";
    EXPECT_NEAR(f.At(kLeftFlap, 20.0), 60.0, 0.5);
    EXPECT_EQ(f.At(kLeftFlap, 40.0), 0.0);
    EXPECT_EQ(f.Max(kFailure, 0.0, 64.5), 0.0);
    EXPECT_EQ(f.Min(kFailure, 65.0, 90.0), 2.0);
    EXPECT_EQ(f.Min("L:FLAP_LEVER", 70.5, 90.0), 1.0);
    for (const char* flap : {kLeftFlap, kRightFlap}) EXPECT_EQ(f.Max(flap, 65.0, 90.0), 0.0) << flap;
}

// An outside tool's failure settings fail the yaw damper at once; its mode
// lowered repairs it: the state goes out both times, the advisory once.
// Then the flaps the same way.
TEST_F(Flights, AnOutsideToolFailsAndRepairsTheYawDamperAndTheFlaps) {
    const Flight f = Fly("outside_failures");
    constexpr const char* kFailure = "B:failureState[9]";
    constexpr const char* kFlaps = "B:failureState[4]";
    EXPECT_EQ(f.Max(kFailure, 0.0, 14.5), 0.0);
    EXPECT_EQ(f.Min(kFailure, 15.5, 35.0), 1.0);
    EXPECT_EQ(f.Max(kFailure, 35.5, 64.5), 0.0);
    EXPECT_EQ(f.At("L:REALISM", 20.0), 0.1);
    EXPECT_EQ(f.Max(kFlaps, 0.0, 39.5), 0.0);
    EXPECT_EQ(f.Min(kFlaps, 40.5, 55.0), 1.0);
    EXPECT_EQ(f.Max(kFlaps, 55.5, 64.5), 0.0);
}

// Failures scheduled in the settings file with the instructor mode on: once
// the air start's first 10 s are over, "Instructor Mode ON", the weight and
// balance 10 s later, then each failure's text in the frame it fails, in
// this order and once each.
TEST_F(Flights, ScheduledFailuresShowTheirAdvisories) {
    const Flight f = Fly("advisories");
    EXPECT_EQ(f.Min("L:TEXT", 0.5, 80.0), 1.0);
    EXPECT_EQ(f.Max("B:failureState[6]", 0.0, 34.5), 0.0);
    EXPECT_EQ(f.Min("B:failureState[6]", 35.5, 80.0), 1.0);
    EXPECT_EQ(f.Min("B:failureState[5]", 50.5, 80.0), 2.0);
    EXPECT_EQ(f.Min("B:failureState[9]", 65.5, 80.0), 1.0);
    const char* const texts[] = {
        R"("text":"Instructor Mode ON","bytes":19,"seconds":5})",
        R"("text":"Aircraft Configuration: GW=11565 lb / CG=22.0 %MAC\n","bytes":52,"seconds":7})",
        R"("text":"Landing gear failure","bytes":21,"seconds":10})",
        R"("text":"Speedbrake failure","bytes":19,"seconds":10})",
        R"("text":"Y-CAS failure","bytes":14,"seconds":10})",
    };
    std::size_t at = 0;
    for (const char* text : texts) {
        const std::size_t found = f.events.find(text, at);
        ASSERT_NE(found, std::string::npos) << text;
        EXPECT_EQ(f.events.find(text, found + 1), std::string::npos) << text;
        at = found;
    }
}

// On the localizer at the glide slope's intercept height: the markers come
// overhead in their order, outer, middle, inner, each once; the DME counts
// down; the glide slope's deviation rises through the path (the aircraft
// from below it to above it) where the height over the transmitter's
// distance makes 3 degrees.
TEST_F(Flights, AnIlsApproachPassesTheGlideSlopeAndTheThreeMarkers) {
    const Flight f = Fly("ils_approach");
    std::vector<double> markers;
    for (double m : f.Column("A:MARKER BEACON STATE, enum"))
        if (markers.empty() || markers.back() != m) markers.push_back(m);
    EXPECT_EQ(markers, (std::vector<double>{0.0, 1.0, 0.0, 2.0, 3.0, 0.0}));
    const std::vector<double> dme = f.Column("A:NAV DME:2, nmiles");
    for (std::size_t i = f.RowAt(2.0); i < dme.size(); ++i) EXPECT_LT(dme[i], dme[i - 1]) << i;
    const std::vector<double> error = f.Column("A:NAV GLIDE SLOPE ERROR:2, degrees");
    const std::vector<double> altitude = f.Column(kAltitude);
    std::size_t crossing = 0;
    for (std::size_t i = f.RowAt(2.0); i < error.size() && crossing == 0; ++i)
        if (error[i - 1] < 0.0 && error[i] >= 0.0) crossing = i;
    ASSERT_NE(crossing, 0u);
    const double heightFt = altitude[crossing] - 400.0;
    const double toTransmitterNm = dme[crossing] - 1.83;  // the localizer lies 1.83 NM beyond it
    EXPECT_NEAR(std::atan2(heightFt, toTransmitterNm * 6076.1) * 57.29577951308232, 3.0, 0.1);
    EXPECT_LT(f.Max("L:HSI_CDI", 5.0, 125.0) - f.Min("L:HSI_CDI", 5.0, 125.0), 0.05);
    EXPECT_GT(f.Min(kAltitude, 0.0, 130.0), 1900.0);
    EXPECT_LT(f.Max(kAltitude, 0.0, 130.0), 2700.0);
}

// The sound channels over a cold-and-dark start, a take-off and a landing,
// each play variable holding its command through the phases of the flight
// (0: never written).
TEST_F(Flights, TheSoundChannelsFollowTheStartTheTakeOffAndTheLanding) {
    const Flight f = Fly("sounds");
    struct Phase {
        const char* var;
        double t0, t1, value;
    };
    for (const Phase& p : {
             // The ground power cart, ticked on the set-up panel at 5 s, and the air
             // starter from 6 s, until the cart leaves at 55 s (the panel's next frame).
             Phase{"L:XMLSND7", 0.25, 5.0, 3.0}, Phase{"L:XMLSND7", 5.25, 55.0, 2.0},
             Phase{"L:XMLSND7", 55.25, 230.0, 3.0}, Phase{"L:XMLSND39", 6.25, 55.0, 2.0},
             Phase{"L:XMLSND39", 55.25, 230.0, 3.0}, Phase{"L:XMLSND3", 0.25, 230.0, 3.0},
             // Each engine through the open canopy once it turns faster than 5 %, until it
             // closes at 56 s.
             Phase{"L:XMLSND37", 0.25, 7.0, 3.0}, Phase{"L:XMLSND37", 7.75, 55.75, 2.0},
             Phase{"L:XMLSND38", 0.25, 30.5, 3.0}, Phase{"L:XMLSND38", 31.25, 55.75, 2.0},
             Phase{"L:XMLSND37", 56.0, 230.0, 3.0}, Phase{"L:XMLSND38", 56.0, 230.0, 3.0},
             // The breathing inside once the oxygen is on, silent outside.
             Phase{"L:XMLSND34", 0.25, 51.5, 3.0}, Phase{"L:XMLSND34", 52.0, 83.75, 2.0},
             Phase{"L:XMLSND34", 84.0, 93.75, 3.0}, Phase{"L:XMLSND34", 94.0, 230.0, 2.0},
             // The afterburner from the spool-up to the throttles' pull back.
             Phase{"L:XMLSND31", 0.25, 84.0, 3.0}, Phase{"L:XMLSND31", 85.0, 109.5, 2.0},
             Phase{"L:XMLSND31", 110.5, 230.0, 3.0},
             // The ground roll, inside on the ground only.
             Phase{"L:XMLSND18", 0.25, 83.75, 2.0}, Phase{"L:XMLSND18", 84.0, 93.75, 3.0},
             Phase{"L:XMLSND18", 94.0, 100.75, 2.0}, Phase{"L:XMLSND18", 101.25, 176.75, 3.0},
             Phase{"L:XMLSND18", 177.0, 230.0, 2.0},
             // The first two angle-of-attack layers in the air only.
             Phase{"L:XMLSND21", 0.25, 100.75, 3.0}, Phase{"L:XMLSND21", 101.25, 176.75, 2.0},
             Phase{"L:XMLSND21", 177.0, 230.0, 3.0}, Phase{"L:XMLSND22", 101.25, 176.75, 2.0},
             // The airframe noise: the gear (and the speed brake out until 52 s), clean
             // from the gear's retraction to its extension, the flap motors after it.
             Phase{"L:XMLSND6", 0.25, 108.5, 2.0}, Phase{"L:XMLSND6", 109.0, 118.25, 3.0},
             Phase{"L:XMLSND6", 118.75, 230.0, 2.0}, Phase{"L:XMLSND8", 0.25, 119.75, 3.0},
             Phase{"L:XMLSND8", 120.25, 130.75, 2.0}, Phase{"L:XMLSND8", 131.25, 230.0, 3.0},
             // The touchdown of the main wheels, then the nose wheel.
             Phase{"L:XMLSND9", 0.0, 176.75, 0.0}, Phase{"L:XMLSND9", 177.0, 230.0, 1.0},
             Phase{"L:XMLSND10", 0.0, 176.75, 0.0}, Phase{"L:XMLSND10", 177.0, 230.0, 1.0},
             Phase{"L:XMLSND11", 0.0, 177.25, 0.0}, Phase{"L:XMLSND11", 177.5, 230.0, 1.0},
             // Each engine's shutdown channels once it stops burning.
             Phase{"L:XMLSND19", 0.0, 213.0, 0.0}, Phase{"L:XMLSND19", 213.25, 230.0, 1.0},
             Phase{"L:XMLSND40", 0.0, 213.0, 0.0}, Phase{"L:XMLSND40", 213.25, 230.0, 1.0},
             Phase{"L:XMLSND20", 0.0, 214.0, 0.0}, Phase{"L:XMLSND20", 214.25, 230.0, 1.0},
             Phase{"L:XMLSND41", 0.0, 214.0, 0.0}, Phase{"L:XMLSND41", 214.25, 230.0, 1.0},
         }) {
        EXPECT_EQ(f.Min(p.var, p.t0, p.t1), p.value) << p.var << " from " << p.t0;
        EXPECT_EQ(f.Max(p.var, p.t0, p.t1), p.value) << p.var << " to " << p.t1;
    }
    // The flight itself: airborne from 101 s to the touchdown at 177 s, at
    // more than 2 m/s of sink, and both engines burning from their starts to
    // the shutdown.
    EXPECT_EQ(f.Max(kOnGround, 101.25, 176.75), 0.0);
    EXPECT_EQ(f.Min(kOnGround, 177.0, 230.0), 1.0);
    EXPECT_LT(f.At(kVerticalSpeed, 176.75), -394.0);
    EXPECT_GT(f.Min(kAltitude, 112.0, 140.0), 350.0);
    EXPECT_EQ(f.Min("A:GENERAL ENG COMBUSTION:1, bool", 15.25, 213.0), 1.0);
    EXPECT_EQ(f.Min("A:GENERAL ENG COMBUSTION:2, bool", 39.25, 214.0), 1.0);
    EXPECT_EQ(f.Max("L:thr1", 214.5, 230.0), 0.0);
}

}  // namespace

// The configuration menu picked from the Add-ons menu: the window's changes
// are in force from Save on and kept in PRXCM.ini, and the simulation ran
// on, a trace row every quarter second, while the window was open.
TEST_F(Flights, TheFailureSettingsAreSavedAndInForce) {
    const Flight f = Fly("failure_settings");
    ASSERT_EQ(f.rows.size(), 20u);
    for (std::size_t i = 0; i < f.rows.size(); ++i) EXPECT_EQ(f.rows[i][0], 0.25 * static_cast<double>(i));
    EXPECT_EQ(f.Max("L:ICING", 0.0, 2.0), 0.0);
    EXPECT_EQ(f.Min("L:ICING", 2.25, 4.75), 1.0);
    EXPECT_EQ(f.At("L:REALISM", 4.75), 0.7);
    EXPECT_EQ(f.At("L:PW_DMG_TIME", 4.75), 75.0);
    const std::string file =
        test_support::ReadFile(dir_.Path() / "out/appdata/QENTA/Configurations/ZR5B/PRXCM.ini");
    EXPECT_TRUE(file.starts_with("REALISM=0.7\r\nBIRDS=0\r\nICING=1\r\nLG_EFFECTS=0\r\n")) << file;
    EXPECT_NE(file.find("\r\nPW_DMG_OPT=2\r\nPW_DMG_LVL=2\r\nPW_DMG_TIME=75\r\n"), std::string::npos);
    EXPECT_EQ(file.substr(file.size() - 16), "\r\nSAS_DMG_TIME=0");
    EXPECT_TRUE(std::filesystem::exists(dir_.Path() / "out/failure_settings.png"));
    EXPECT_TRUE(std::filesystem::exists(dir_.Path() / "out/ZR5BPRXCM_1.png"));
}
