// The fuel system of ZR5B_mod.so in the host, through the fake systems
// module: the loading panel's choice replaces the contents of the
// simulator's tanks, and the total fuel weight follows.
#include <gtest/gtest.h>

#include "tests/flightmodel/model/flight_model_run.h"

namespace {

TEST(FuelModule, TheLoadingPanelFillsTheSimulatorsTanks) {
    FlightModelRun::Options options;
    options.onGround = true;
    options.initial = {{"L:FAKE_CUSTOM_INPUT_7", 1.0}, {"L:FAKE_CUSTOM_INPUT_8", 1.0},
                       {"L:L_FUELCUT", 1.0},           {"L:R_FUELCUT", 1.0},
                       {"L:FAKE_FUEL_SLIDER", 50.0},   {"L:FAKE_FUEL_SLIDER_NEW", 1.0}};
    FlightModelRun run(options);
    ASSERT_EQ(run.DLLStart(), 0);
    run.Frame();
    EXPECT_EQ(run.Read("L:FUEL_DMD"), 0.5);
    EXPECT_EQ(run.Read("A:FUEL TANK LEFT AUX QUANTITY, gallons"), 143.0);
    EXPECT_EQ(run.Read("A:FUEL TANK RIGHT AUX QUANTITY, gallons"), 148.5);
    run.Frame();
    // The engines at idle burn a little in the frame.
    EXPECT_NEAR(run.Read("A:FUEL TOTAL QUANTITY WEIGHT, pounds"), 291.5 * 6.7, 0.05);
}

}  // namespace
