/*
 * Runs the flight control frames at 60 Hz and reads the rudder angle they leave in
 * g_flightControls.rudderDeg. A test puts pedal, gear, damper, air data or failure inputs into
 * shared global records, steps the frames, then compares either the settled angle or the largest
 * one met on the way. The actuator lags, so pedal, trim and failure results are read after 120
 * frames, which is 2 s. The globals carry state over, so a second run inside a test starts with
 * its own SetUp.
 */
#include <cmath>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "tests/flightmodel/model/controls/flight_control_fixture.h"

namespace {

class RudderControlTest : public FlightControlTest {
protected:
    static constexpr double k60Hz = 1.0 / 60.0;
    static void YawDamper(double on) { LVar(5, on); }
    // The largest rudder deflection over a few seconds at 60 Hz.
    static double Peak(int frames = 120) {
        double peak = 0.0;
        for (int i = 0; i < frames; ++i) {
            Frames(1, k60Hz);
            // Compares magnitudes but keeps the sign, so a deflection in the wrong direction comes
            // back negative and fails a lower bound such as 0.5.
            if (std::fabs(g_flightControls.rudderDeg) > std::fabs(peak)) peak = g_flightControls.rudderDeg;
        }
        return peak;
    }
};

TEST_F(RudderControlTest, ThePedalsSettleAtTheirTravel) {
    const struct {
        double pedal, gearRight, deg;
    } cases[] = {{-1.0, 0.0, 6.0}, {1.0, 0.0, -6.0}, {-1.0, 1.0, 30.0}, {0.5, 1.0, -15.0}};
    for (const auto& c : cases) {
        SetUp();
        g_simState.rudderAxis = c.pedal;
        g_simState.gearRightPosition = c.gearRight;
        Frames(1, k60Hz);
        EXPECT_GT(std::fabs(g_flightControls.rudderDeg), 0.0);
        EXPECT_LT(std::fabs(g_flightControls.rudderDeg), std::fabs(c.deg) / 2.0);  // the actuator lags
        Frames(120, k60Hz);
        EXPECT_NEAR(g_flightControls.rudderDeg, c.deg, 1e-9) << c.pedal << " " << c.gearRight;
        // The written value is the angle over -30, so it has the sign of the pedal: 30 degrees
        // gives -1 and the gear-up 6 degrees gives -0.2.
        EXPECT_NEAR(Last("def 287"), c.deg / -30.0, 1e-9);
        EXPECT_EQ(Last("set L#237"), c.pedal);
        TearDown();
    }
}

TEST_F(RudderControlTest, AFrameWithoutTimeHoldsTheActuator) {
    g_simState.rudderAxis = -1.0;
    Frames(3, k60Hz);
    const double held = g_flightControls.rudderDeg;
    Frames(1, 0.0);
    EXPECT_EQ(g_flightControls.rudderDeg, held);
    // Five more frames would expose a lag state that the frame of no time had disturbed without
    // moving the rudder itself. With the 3 before, they make the 8 timed frames of the second run,
    // hence the exact comparison.
    Frames(5, k60Hz);
    const double after = g_flightControls.rudderDeg;

    SetUp();  // the same without the frame of no time
    g_simState.rudderAxis = -1.0;
    Frames(8, k60Hz);
    EXPECT_EQ(after, g_flightControls.rudderDeg);
}

// One unit of knob gives 2 degrees, so 5 units would ask for 10. The limit rows have the gear
// down, where the pedals reach 30 degrees, so the 6 seen there cannot come from the gear-up
// travel.
TEST_F(RudderControlTest, TheRudderTrimActsThroughTheYawDamper) {
    const struct {
        double damper, trimKnob, gearRight, deg;
    } cases[] = {
        {1.0, 1.0, 0.0, 2.0},
        {0.0, 1.0, 0.0, 0.0},
        {1.0, 5.0, 1.0, 6.0},  // the damper's own limit
        {1.0, -5.0, 1.0, -6.0},
    };
    for (const auto& c : cases) {
        SetUp();
        YawDamper(c.damper);
        LVar(6, c.trimKnob);
        g_simState.gearRightPosition = c.gearRight;
        Frames(120, k60Hz);
        EXPECT_NEAR(g_flightControls.rudderDeg, c.deg, 1e-9) << c.damper << " " << c.trimKnob;
        TearDown();
    }
}

TEST_F(RudderControlTest, TheYawDamperOpposesAChangeOfYawRateAndWashesOut) {
    YawDamper(1.0);
    g_dynamics.yawRateDeg = 1.0;
    const double peak = Peak();
    EXPECT_GT(peak, 0.5);
    EXPECT_LT(peak, 1.757);
    Frames(60 * 20, k60Hz);
    EXPECT_NEAR(g_flightControls.rudderDeg, 0.0, 1e-6);  // a steady turn gets no rudder

    const struct {
        const char* name;
        void (*set)();
        double ratio;
    } gains[] = {
        {"impact pressure 500 psf", [] { g_airData.impactPressurePsf = 500.0; }, 0.7687999999999998 / 1.757},
        {"Y-CAS failed low",
         [] {
             g_failureEffects.ycasFailed = 1.0;
             g_failureEffects.ycasGainFactor = 0.2;
         },
         0.2},
        {"no utility pressure", [] { Hydraulics(600.0, 3000.0); }, 0.0},
        {"damper off", [] { YawDamper(0.0); }, 0.0},
    };
    for (const auto& g : gains) {
        SetUp();
        YawDamper(1.0);
        // Must come after YawDamper(1.0), because the last row switches the damper off again.
        g.set();
        g_dynamics.yawRateDeg = 1.0;
        // Dividing by the undisturbed peak cancels the shape of lag and washout and leaves the
        // ratio of the gains: 0.7688 / 1.757 is about 0.438.
        EXPECT_NEAR(Peak() / peak, g.ratio, 1e-12) << g.name;
        TearDown();
    }
}

TEST_F(RudderControlTest, AHardOverDamperGivesTwiceItsGainAsAStep) {
    YawDamper(1.0);
    g_failureEffects.ycasFailed = 1.0;
    g_failureEffects.ycasHardover = 1.0;
    g_failureEffects.ycasGainFactor = 1.0;
    const double peak = Peak();  // the same as a yaw-rate step of 2 / 1.757 deg/s

    SetUp();
    YawDamper(1.0);
    // About 1.138 deg/s; times the gain of 1.757 this is the same step of 2 that the hard-over
    // gives at a gain factor of 1.
    g_dynamics.yawRateDeg = 2.0 / 1.757;
    EXPECT_NEAR(Peak(), peak, 1e-12);
}

// An effectiveness of 0 leaves the full travel of 6 degrees. The offset is added before the limit:
// 6 + 2 is cut to 6, while -6 + 2 gives -4.
TEST_F(RudderControlTest, Failures) {
    const struct {
        const char* name;
        double jammed, jamPosition, effectiveness, offset, pedal, deg;
    } cases[] = {
        {"jammed", 1.0, 3.0, 0.0, 0.0, -1.0, 3.0},
        {"half effective", 0.0, 0.0, 0.5, 0.0, -1.0, 3.0},
        {"offset within the limit", 0.0, 0.0, 0.0, 2.0, -1.0, 6.0},
        {"offset against the pedal", 0.0, 0.0, 0.0, 2.0, 1.0, -4.0},
    };
    for (const auto& c : cases) {
        SetUp();
        g_failureSchedule[kPrxRud] = {1.0, 1.0, 0, 0, 0, 0, 0};
        g_failureEffects.rudderJammed = c.jammed;
        g_failureEffects.rudderJamPosition = c.jamPosition;
        g_failureEffects.rudderEffectiveness = c.effectiveness;
        g_failureEffects.rudderOffsetDeg = c.offset;
        g_simState.rudderAxis = c.pedal;
        Frames(120, k60Hz);
        EXPECT_NEAR(g_flightControls.rudderDeg, c.deg, 1e-9) << c.name;
        TearDown();
    }
}

TEST_F(RudderControlTest, WithoutHydraulicsTheRudderStays) {
    Hydraulics(300.0, 300.0);
    g_simState.rudderAxis = -1.0;
    YawDamper(1.0);
    g_dynamics.yawRateDeg = 5.0;
    Frames(60, k60Hz);
    EXPECT_EQ(g_flightControls.rudderDeg, 0.0);
}

}  // namespace
