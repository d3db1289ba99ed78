/*
 * Steps the flight control frame and reads the speed brake angle in g_flightControls.speedBrakeDeg
 * as switch, bus power, hydraulic pressure and airspeed change. Sixteen default frames make one
 * second, and the steps per frame are exact in binary, so the angles are compared with EXPECT_EQ.
 * The angle lives in a global record that a test may preset instead of driving the brake there.
 */
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "tests/flightmodel/model/controls/flight_control_fixture.h"

namespace {

class SpeedBrakeTest : public FlightControlTest {
protected:
    static void Switch(double position) { Input(4, position); }
};

TEST_F(SpeedBrakeTest, OutAtTwentyInAtFifteenDegreesPerSecondAndHoldsBetween) {
    Switch(1.0);
    Frames(16);
    EXPECT_EQ(g_flightControls.speedBrakeDeg, 20.0);
    // 20 frames of 1.25 degrees add 25 to the 20 reached so far, which is just the full travel of
    // 45.
    Frames(20);
    EXPECT_EQ(g_flightControls.speedBrakeDeg, 45.0);
    Switch(0.0);
    Frames(16);
    EXPECT_EQ(g_flightControls.speedBrakeDeg, 45.0);
    Switch(-1.0);
    Frames(16);
    EXPECT_EQ(g_flightControls.speedBrakeDeg, 30.0);
    EXPECT_EQ(Last("set L:spoiler_cmd"), -1.0);
    EXPECT_EQ(Last("set L:spoiler_out"), 30.0);
    EXPECT_EQ(Last("def 261"), 30.0 / 45.0);
    // 40 frames of 0.9375 degrees would take off 37.5, more than the 30 left, so this also covers
    // the stop at 0.
    Frames(40);
    EXPECT_EQ(g_flightControls.speedBrakeDeg, 0.0);
}

TEST_F(SpeedBrakeTest, WithoutItsPowerTheSwitchDoesNothing) {
    // Each bus is taken away on its own, so losing either one must be enough to disable the
    // switch.
    for (int bus : {2, 3}) {
        SetUp();
        g_prxData.busPower[bus] = 0.0;
        Switch(1.0);
        Frames(16);
        EXPECT_EQ(g_flightControls.speedBrakeDeg, 0.0) << bus;
        TearDown();
    }
}

// The airload moves the brake in by 5 degrees per second, or 0.3125 per frame. At 160 kt, 40 steps
// from 45 leave 32.5, still above 32.34, so one more step follows and the brake rests at 32.1875.
// The 999 and 1000 psi rows sit on either side of the pressure limit.
TEST_F(SpeedBrakeTest, WithoutUtilityPressureTheAirloadBlowsItBack) {
    const struct {
        const char* name;
        double fromDeg, keasKt, utilityPsi, jammed, sw;
        int frames;
        double deg;
    } cases[] = {
        {"300 kt: one second", 45.0, 300.0, 999.0, 0.0, 1.0, 16, 40.0},
        {"300 kt: fully in after 9 s", 45.0, 300.0, 999.0, 0.0, 1.0, 144, 0.0},
        {"160 kt: to the first step below 32.34 deg", 45.0, 160.0, 999.0, 0.0, 1.0, 160, 32.1875},
        {"20 kt: 40 deg stays", 40.0, 20.0, 0.0, 0.0, 0.0, 160, 40.0},
        {"jammed with pressure", 45.0, 300.0, 3000.0, 1.0, 0.0, 16, 40.0},
        {"1000 psi holds it", 45.0, 300.0, 1000.0, 0.0, 0.0, 16, 45.0},
    };
    for (const auto& c : cases) {
        SetUp();
        g_flightControls.speedBrakeDeg = c.fromDeg;
        g_airData.keasKt = c.keasKt;
        g_engines[0].hydraulicPressurePsi = c.utilityPsi;
        g_failureEffects.speedBrakeJammed = c.jammed;
        Switch(c.sw);
        Frames(c.frames);
        EXPECT_EQ(g_flightControls.speedBrakeDeg, c.deg) << c.name;
        TearDown();
    }
}

TEST_F(SpeedBrakeTest, ANewFlightStartsClosedOrOpenAfterAColdAndDarkStart) {
    g_simState.simOn = 0.0;
    // Nonzero starting values, so the zeros below can only come from the frame's new-flight reset.
    g_flightControls.speedBrakeDeg = 30.0;
    g_flightControls.pitchTrim = 0.5;
    g_fcsState.aileronTrim = 0.3;
    Frames(1);
    EXPECT_EQ(g_flightControls.speedBrakeDeg, 0.0);
    EXPECT_EQ(g_flightControls.pitchTrim, 0.0);
    EXPECT_EQ(g_fcsState.aileronTrim, 0.0);
    EXPECT_EQ(g_fcsState.fcsStartTimer, kDt);

    g_engineStart.coldStartFlightControls = 1.0;
    Frames(1);
    EXPECT_EQ(g_flightControls.speedBrakeDeg, 45.0);
    g_simState.simOn = 1.0;
    Switch(-1.0);
    // One second at the normal 15 degrees per second would have brought it to 30.
    Frames(16);
    EXPECT_EQ(g_flightControls.speedBrakeDeg, 45.0);  // held open through the cold start
}

}  // namespace
