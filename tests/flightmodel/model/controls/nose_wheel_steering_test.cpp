/*
 * Checks nose wheel steering: how it is engaged and released, how much authority it has, and which
 * deflection is sent to the wheel. The button works by change and not by level, so the tests
 * depend on the input value of the frame before. Authority and deflection are checked separately
 * because one does not always follow from the other.
 */
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/gear/gear_records.h"
#include "tests/flightmodel/model/controls/flight_control_fixture.h"

namespace {

class NoseWheelSteeringTest : public FlightControlTest {
protected:
    // Adds the ground flag and the nose gear fully down to the common conditions; a test that
    // calls SetUp in a loop gets these too.
    void SetUp() override {
        FlightControlTest::SetUp();
        OnGround();
    }
    static void Button(double value) { Input(2, value); }
    // Engages only if the input was not already at 1 and the steering was off, because it is the
    // change that toggles. The frame is needed for the change to be seen.
    static void Engage() {
        Button(1.0);
        Frames(1);
    }
};

// The rows are consecutive frames of one run, so their order matters.
TEST_F(NoseWheelSteeringTest, EachChangeOfTheInputTogglesItAndLiftOffReleasesIt) {
    const struct {
        double button, onGround, authority;
    } frames[] = {
        {0.0, 1.0, 0.0}, {1.0, 1.0, 1.0},
        {1.0, 1.0, 1.0}, {0.0, 1.0, 0.0},  // the second change disengages again
        {1.0, 1.0, 1.0}, {1.0, 0.0, 0.0},  // lift-off
        {1.0, 1.0, 0.0},                   // touch-down with the input unchanged: still off
    };
    int i = 0;
    for (const auto& f : frames) {
        Button(f.button);
        g_simState.onGround = f.onGround;
        Frames(1);
        EXPECT_EQ(g_flightControls.steeringAuthority, f.authority) << "frame " << i++;
    }
}

TEST_F(NoseWheelSteeringTest, TheNoseGearLeavingItsDownRangeReleasesIt) {
    Engage();
    Fake().simVars["A:GEAR ANIMATION POSITION:0, number"] = 0.57;
    Frames(1);
    Fake().simVars["A:GEAR ANIMATION POSITION:0, number"] = 1.0;
    // The gear is back at 1.0 but the button has not changed, so the steering must stay released.
    Frames(1);
    EXPECT_EQ(g_flightControls.steeringAuthority, 0.0);
}

TEST_F(NoseWheelSteeringTest, AuthorityAndDeflection) {
    const struct {
        const char* name;
        void (*set)();
        double authority, deflection;  // rudder axis 0.5 at standstill
    } cases[] = {
        {"engaged", [] {}, 1.0, 0.5},
        {"half utility pressure", [] { Hydraulics(1200.0, 3000.0); }, 0.5, 0.25},
        {"throttle at 0.85", [] { g_engines[1].powerLever = 0.85; }, 1.0, 0.5},
        {"throttle above 0.85", [] { g_engines[1].powerLever = 0.86; }, 0.0, 0.0},
        {"gear system not armed", [] { g_landingGear.gearSystemArmed = 0.0; }, 0.0, 0.0},
        {"steering failed", [] { g_failureEffects.noseWheelSteeringFailed = 1.0; }, 0.0, 0.5},
        {"no DC power", [] { g_prxData.busPower[2] = 0.0; }, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SetUp();
        // Applied before the button is pressed, so the condition already holds in the frame that
        // engages.
        c.set();
        g_simState.rudderAxis = 0.5;
        Engage();
        EXPECT_EQ(g_flightControls.steeringAuthority, c.authority) << c.name;
        // Half authority halves the rudder's 0.5 to 0.25. With the steering failed, the authority
        // is 0 but the output still equals the rudder axis.
        EXPECT_EQ(Last("set L#274"), c.deflection) << c.name;
        TearDown();
    }
}

TEST_F(NoseWheelSteeringTest, TheCommandIsTheRudderAtStandstillAndTheSimulatorsAngleFromHalfAMetrePerSecond) {
    Fake().simVars["A:GEAR CENTER STEER ANGLE PCT, percent over 100"] = 0.25;
    g_simState.rudderAxis = 0.75;
    Engage();
    // The command blends linearly between 0 and 0.5 m/s: at 0.25 m/s it is half of 0.75 plus half
    // of 0.25, which is 0.5.
    for (const auto& [speed, deflection] : {std::pair{0.0, 0.75}, {0.25, 0.5}, {0.5, 0.25}, {3.0, 0.25}}) {
        g_airData.groundSpeedMps = speed;
        Frames(1);
        EXPECT_EQ(Last("set L#274"), deflection) << speed;
    }
    // The speed is still 3 m/s from the loop, so the simulator's angle alone sets the command and
    // is limited to 1.0.
    Fake().simVars["A:GEAR CENTER STEER ANGLE PCT, percent over 100"] = 1.5;
    Frames(1);
    EXPECT_EQ(Last("set L#274"), 1.0);
}

TEST_F(NoseWheelSteeringTest, EvenBrakingWithTheRudderDeflectedGivesFullAuthority) {
    const struct {
        double left, right, rudderDeg, wheelOverheated, noseTireBlown, authority;
    } cases[] = {
        {0.5, 0.5, 1.0, 0.0, 0.0, 1.0},  {0.5, 0.505, 1.0, 0.0, 0.0, 1.0},
        {0.5, 0.52, 1.0, 0.0, 0.0, 0.0}, {0.1, 0.1, 1.0, 0.0, 0.0, 0.0},
        {0.5, 0.5, 0.1, 0.0, 0.0, 0.0},  {0.5, 0.5, -1.0, 0.0, 0.0, 1.0},
        {0.5, 0.5, 1.0, 1.0, 0.0, 0.0},  {0.5, 0.5, 1.0, 0.0, 1.0, 1.0 - 0.95},
    };
    for (const auto& c : cases) {  // steering not engaged
        g_simState.brakeLeft = c.left;
        g_simState.brakeRight = c.right;
        // Has to be set again for each row, because the frame computes a new rudder angle.
        g_flightControls.rudderDeg = c.rudderDeg;  // of the previous frame
        g_landingGear.leftWheelOverheated = c.wheelOverheated;
        g_landingGear.noseWheelOverheated = c.noseTireBlown;
        FlightControlFrame();
        // The last row is written as 1.0 - 0.95 because this comparison is exact and that
        // difference is not the same double as 0.05.
        EXPECT_EQ(g_flightControls.steeringAuthority, c.authority)
            << c.left << " " << c.right << " " << c.rudderDeg << " " << c.wheelOverheated << " "
            << c.noseTireBlown;
    }
}

}  // namespace
