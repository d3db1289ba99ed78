/*
 * Checks pitch control: the path from stick, load factor, flaps and failures to the stabilator,
 * and the pitch trim with its switch and take-off button. Positive stick gives negative stabilator
 * angles, with limits of 8 and -17 degrees. Most tests run a single frame from fresh conditions,
 * as the stabilator reaches its commanded angle at once; the trim and the failed interconnect need
 * many frames, because they depend on earlier ones.
 */
#include <cmath>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/caution/caution_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "tests/flightmodel/model/controls/flight_control_fixture.h"

namespace {

constexpr double kG = 9.806;
constexpr double kTakeOffTrim = 0.558415;

class PitchControlTest : public FlightControlTest {
protected:
    // The stabilator after one frame from rest with stick e at load factor n.
    double StabilatorAt(double e, double n) {
        // Resets the whole model, so speed and altitude have to be applied again on each call from
        // the two members below.
        SetUp();
        g_airData.keasKt = keasKt;
        g_airData.planeAltitudeFt = altitudeFt;
        g_simState.elevatorAxis = e;
        // The inverse of the load factor in level attitude: n = 12 needs -11 kG.
        Fake().simVars["L:AZ_EDO, enum"] = -(n - 1.0) * kG;
        Frames(1);
        // Copied before TearDown resets the record.
        const double deg = g_flightControls.stabilatorDeg;
        TearDown();
        return deg;
    }
    double keasKt = 200.0;
    double altitudeFt = 0.0;
};

// The elevator position is the angle divided by the limit on its own side: 4 of 8 degrees gives
// -0.5, and -8.5 of -17 gives 0.5. 600 psi halves the travel and 300 psi leaves none.
TEST_F(PitchControlTest, TheStabilatorFollowsTheStickWithTheHydraulics) {
    const struct {
        double e, utilityPsi, flightControlPsi, deg, elevatorPosition;
    } cases[] = {
        {-1.0, 3000.0, 3000.0, 8.0, -1.0}, {1.0, 3000.0, 3000.0, -17.0, 1.0}, {0.0, 3000.0, 3000.0, 0.0, 0.0},
        {-1.0, 600.0, 600.0, 4.0, -0.5},   {1.0, 600.0, 600.0, -8.5, 0.5},    {1.0, 300.0, 300.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SetUp();
        Hydraulics(c.utilityPsi, c.flightControlPsi);
        g_simState.elevatorAxis = c.e;
        Frames(1);
        EXPECT_EQ(g_flightControls.stabilatorDeg, c.deg) << c.e << " " << c.utilityPsi;
        EXPECT_EQ(Last("def 251"), c.elevatorPosition) << c.e << " " << c.utilityPsi;
        TearDown();
    }
}

TEST_F(PitchControlTest, TheStickIndicationCentresOnTheTrim) {
    g_flightControls.pitchTrim = 0.5;
    // Two straight lines meet at the trim value, so the ends stay at -1 and 1. With trim 0.5,
    // stick -0.5 shows -1 + 0.5 * 1.5 = -0.25 and stick 0.5 shows 0.5 + 0.5 * 0.5 = 0.75.
    for (const auto& [e, shown] :
         {std::pair{-1.0, -1.0}, {-0.5, -0.25}, {0.0, 0.5}, {0.5, 0.75}, {1.0, 1.0}}) {
        g_simState.elevatorAxis = e;
        Frames(1);
        EXPECT_EQ(Last("set L#236"), shown) << e;
    }
}

TEST_F(PitchControlTest, TheLoadFactorCutsTheStickAuthorityToAThirdAndABitAtItsLimits) {
    // 200 kt at sea level: full authority from 0.25 g to 1.75 g, 0.35 from 11 g and -11 g.
    EXPECT_EQ(StabilatorAt(1.0, 1.5), -17.0);
    // The cut acts on the stick and not on the angle, so the reference is a smaller stick at 1 g.
    // Beyond 11 g the factor stays at 0.35.
    EXPECT_EQ(StabilatorAt(1.0, 12.0), StabilatorAt(0.35, 1.0));
    EXPECT_NEAR(StabilatorAt(-1.0, -12.0), StabilatorAt(-0.35, 1.0), 1e-12);
    // 700 kt at 36,000 ft: full authority only within 0.1 g of 1 g, 0.35 from 14 g.
    keasKt = 700.0;
    altitudeFt = 36000.0;
    EXPECT_EQ(StabilatorAt(1.0, 1.0), -17.0);
    EXPECT_EQ(StabilatorAt(1.0, 15.0), StabilatorAt(0.35, 1.0));
    // From 1.1 g to 14 g is 12.9 g, of which 12.5 remain at 1.5 g, so the factor is about 0.98.
    EXPECT_NEAR(StabilatorAt(1.0, 1.5), StabilatorAt(0.35 + 0.65 * 12.5 / 12.9, 1.0), 1e-12);
}

TEST_F(PitchControlTest, TheFlapsMoveTheStabilatorThroughTheInterconnect) {
    const struct {
        double flapsDeg, lever, cgFraction, interconnect;
    } cases[] = {
        {45.0, 2.0, 0.25, 7.088350213356639},
        {27.0, 1.0, 0.35, 5.549761369595393},
        {0.0, 0.0, 0.35, 0.0},
    };
    for (const auto& c : cases) {
        SetUp();
        // Flaps and lever agree, so the drive does not move the flaps during the frame.
        g_flightControls.flapPositionDeg = g_flightControls.leftFlapDeg = g_flightControls.rightFlapDeg =
            c.flapsDeg;
        LVar(3, c.lever);
        g_massProperties.cgFraction = c.cgFraction;
        Frames(1);
        EXPECT_NEAR(Last("set L:de_flaps_out"), c.interconnect, 1e-12) << c.flapsDeg;
        // The stick is neutral, which leaves the interconnect as the only contribution to the
        // stabilator.
        EXPECT_NEAR(g_flightControls.stabilatorDeg, c.interconnect, 1e-12) << c.flapsDeg;
        TearDown();
    }
}

TEST_F(PitchControlTest, AFailedInterconnectKeepsItsLastValue) {
    g_flightControls.flapPositionDeg = g_flightControls.leftFlapDeg = g_flightControls.rightFlapDeg = 27.0;
    LVar(3, 1.0);
    g_massProperties.cgFraction = 0.35;
    // One frame with the interconnect working gives it the value that it must then keep.
    Frames(1);
    g_failureEffects.flapSlabInterconnectFailed = 1.0;
    LVar(3, 0.0);
    Frames(16 * 8);
    // Shows that the flaps really did retract, without which the unchanged interconnect value
    // would prove nothing.
    EXPECT_EQ(g_flightControls.leftFlapDeg, 0.0);
    EXPECT_NEAR(Last("set L:de_flaps_out"), 5.549761369595393, 1e-12);
}

// At level 1 the offset adds to the command: full forward stick would give 9.7 degrees and is
// limited to 8. At level 2 the stick has no effect, and the jam position holds at -5 where the
// stick asks for -17.
TEST_F(PitchControlTest, StabilatorFailures) {
    const struct {
        double level, offset, jam, e, deg;
    } cases[] = {
        {1.0, 1.7, 0.0, 0.0, 1.7},
        {1.0, 1.7, 0.0, -1.0, 8.0},  // the offset adds before the limit
        {2.0, -3.4, 0.0, 0.0, -3.4},
        {2.0, 0.0, -5.0, 1.0, -5.0},  // jammed
    };
    for (const auto& c : cases) {
        SetUp();
        g_failureSchedule[kPrxHtail] = {c.level, 1.0, 0, 0, 0, 0, 0};
        g_failureEffects.stabilatorOffsetDeg = c.offset;
        g_failureEffects.stabilatorJamPosition = c.jam;
        g_simState.elevatorAxis = c.e;
        Frames(1);
        EXPECT_DOUBLE_EQ(g_flightControls.stabilatorDeg, c.deg) << c.level << " " << c.offset << " " << c.jam;
        TearDown();
    }
}

TEST_F(PitchControlTest, DeoutIsThePreviousStabilator) {
    g_simState.elevatorAxis = -1.0;
    Frames(1);
    g_simState.elevatorAxis = 0.0;
    Frames(1);
    // The output lags by one frame: it still shows the 8 degrees of the first frame while the
    // stabilator is already back at 0.
    EXPECT_EQ(Last("set L:deout"), 8.0);
    EXPECT_EQ(g_flightControls.stabilatorDeg, 0.0);
}

// The slider at its ends gives a tenth and 4.5 times the middle step. Mach lowers the step
// linearly from full at 0.7 to a fifth at 1.2 and above: at 0.95, halfway, the factor is 0.6.
TEST_F(PitchControlTest, TheTrimSwitchRunsAtTheSliderSpeedSlowedByMach) {
    const struct {
        double slider, mach, step;
    } cases[] = {
        {0.5, 0.0, 0.0006},  {0.0, 0.0, 0.00006}, {1.0, 0.0, 0.0027},
        {0.5, 1.2, 0.00012}, {0.5, 2.0, 0.00012}, {0.5, 0.95, 0.0006 * 0.6},
    };
    for (const auto& c : cases) {
        SetUp();
        g_prxData.trimSlider[0] = c.slider;
        g_airData.mach = c.mach;
        Input(0, 1.0);
        Frames(1);
        EXPECT_DOUBLE_EQ(g_flightControls.pitchTrim, c.step) << c.slider << " " << c.mach;
        EXPECT_EQ(Last("set L:ptrim_mul"), c.slider);
        TearDown();
    }
}

TEST_F(PitchControlTest, TheTrimSpeedsUpOverOneAndAHalfSecondsAndStopsAtItsEnds) {
    Input(0, 1.0);
    Frames(1);
    const double first = g_flightControls.pitchTrim;
    Frames(24);  // 1.5 s running
    const double before = g_flightControls.pitchTrim;
    Frames(1);
    const double r = 0.1;  // the step factor after 1.5 s, below Mach 0.7
    // The step also grows with the trim already reached, hence the term in before; at full trim it
    // is 16/9 of the step at zero.
    EXPECT_NEAR(g_flightControls.pitchTrim - before, 0.02 * (r + 7.0 * r / 9.0 * before), 1e-15);
    EXPECT_DOUBLE_EQ(first, 0.02 * 0.03);
    // Each step is now at least 0.002, so 600 frames are enough to reach the upper end from
    // anywhere.
    Frames(600);
    EXPECT_EQ(g_flightControls.pitchTrim, 1.0);
    Input(0, -1.0);
    Frames(800);
    EXPECT_EQ(g_flightControls.pitchTrim, 0.0);
}

TEST_F(PitchControlTest, TheTakeOffTrimButtonDrivesToTheSettingAndLightsTheLights) {
    OnGround();
    g_cautionPanel.cautionBrightnessFront = 0.6;
    g_cautionPanel.cautionBrightnessRear = 1.0;
    LVar(4, 1.0);
    Frames(1);
    EXPECT_DOUBLE_EQ(g_flightControls.pitchTrim, 0.003);  // 0.25 per frame from the first hold factor
    int frames = 1;
    // The trim counts as set within 0.007 of the target, and until then both outputs must stay
    // off. The frame count keeps a trim that never arrives from looping forever.
    while (std::fabs(g_flightControls.pitchTrim - kTakeOffTrim) > 0.007 && frames < 200) {
        EXPECT_EQ(Last("set light 44"), 0.0);
        EXPECT_EQ(Last("set L:TOTRIM"), 0.0);
        Frames(1);
        ++frames;
    }
    ASSERT_LT(frames, 200);
    const double reached = g_flightControls.pitchTrim;
    // Further frames with the button held must leave the trim where it stopped.
    Frames(2);
    EXPECT_EQ(g_flightControls.pitchTrim, reached);
    // The brightness passes through a float, so the double 0.6 would not compare equal.
    EXPECT_EQ(Last("set light 44"), 0.6f);
    EXPECT_EQ(Last("set light 45"), 1.0f);
    EXPECT_EQ(Last("set L:TOTRIM"), 1.0);

    g_electrical.acPowerAvailable = 0.0;
    Frames(1);
    EXPECT_EQ(Last("set light 44"), 0.0);
    EXPECT_EQ(Last("set L:TOTRIM"), 0.0);

    // Power is restored first, so that only the released button can account for the lights being
    // off.
    g_electrical.acPowerAvailable = 1.0;
    LVar(4, 0.0);  // released
    Frames(1);
    EXPECT_EQ(Last("set light 45"), 0.0);
    EXPECT_EQ(Last("set L:TOTRIM"), 0.0);
}

TEST_F(PitchControlTest, TheTakeOffTrimButtonWorksOnlyOnTheGroundWithPower) {
    for (int airborne = 0; airborne < 2; ++airborne) {
        SetUp();
        OnGround();
        // Each pass removes just one condition: the first stays on the ground with bus 1 at half,
        // which is not enough, and the second has full power but is off the ground.
        if (airborne == 1)
            g_simState.onGround = 0.0;
        else
            g_prxData.busPower[1] = 0.5;
        LVar(4, 1.0);
        Frames(1);
        EXPECT_EQ(g_flightControls.pitchTrim, 0.0) << airborne;
        TearDown();
    }
}

}  // namespace
