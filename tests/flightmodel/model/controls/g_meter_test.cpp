/*
 * Checks the load factor and its held maximum and minimum. The load factor comes from the vertical
 * acceleration and the attitude, and the frame writes it out together with both extremes.
 */
#include <cmath>

#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "tests/flightmodel/model/controls/flight_control_fixture.h"

namespace {

using GMeterTest = FlightControlTest;

constexpr double kG = 9.806;

// The steps share one model and depend on their order, since the extremes carry over from frame to
// frame. In level attitude n is 1 - azEdo / kG, so -2 kG gives 3.
TEST_F(GMeterTest, HoldsItsExtremesUntilTheReset) {
    const struct {
        double azEdo, reset;
        double n, gMax, gMin;
    } steps[] = {
        {-2.0 * kG, 0.0, 3.0, 3.0, 1.0},                               // a 3 g pull
        {2.0 * kG, 0.0, -1.0, 3.0, -1.0}, {0.0, 0.0, 1.0, 3.0, -1.0},  // back to 1 g: both held
        {0.0, 1.0, 1.0, 1.0, 1.0},                                     // reset
        {-kG, 0.0, 2.0, 2.0, 1.0},
    };
    for (const auto& s : steps) {
        Fake().simVars["L:AZ_EDO, enum"] = s.azEdo;
        Input(10, s.reset);
        Frames(1);
        EXPECT_EQ(g_flightControls.normalLoadFactor, s.n);
        EXPECT_EQ(Last("set L#73"), s.n);
        EXPECT_EQ(Last("set L#74"), s.gMax);
        EXPECT_EQ(Last("set L#75"), s.gMin);
    }
}

TEST_F(GMeterTest, ReadsTheAttitude) {
    g_simState.bankRad = std::acos(-1.0);  // inverted, level
    // At zero acceleration only the cosine of the bank remains: -1 inverted and 0.5 at 60 degrees.
    Frames(1);
    EXPECT_EQ(g_flightControls.normalLoadFactor, -1.0);
    g_simState.bankRad = std::acos(-1.0) / 3.0;  // a 60 degree bank without the pull
    Frames(1);
    EXPECT_NEAR(g_flightControls.normalLoadFactor, 0.5, 1e-15);
}

TEST_F(GMeterTest, AnUnboundResetInputResetsInEveryFrame) {
    g_sysExports.CustomInput = nullptr;
    Fake().simVars["L:AZ_EDO, enum"] = -2.0 * kG;
    Frames(1);
    Fake().simVars["L:AZ_EDO, enum"] = 0.0;
    Frames(1);
    // The 3 g of the first frame would still be held here if the missing input counted as no
    // reset.
    EXPECT_EQ(Last("set L#74"), 1.0);
    EXPECT_EQ(Last("set L#75"), 1.0);
}

}  // namespace
