// The landing gear of ZR5B_mod.so in the host, through the fake systems
// module: the brakes reach the simulator's wheels, and a collapsed main leg
// is held down where it rests while the aircraft stands still.
#include <gtest/gtest.h>

#include "tests/flightmodel/model/flight_model_run.h"

namespace {

FlightModelRun::Options OnTheRunway() {
    FlightModelRun::Options options;
    options.onGround = true;
    options.initial = {{"L:FAKE_CUSTOM_INPUT_7", 1.0},
                       {"L:FAKE_CUSTOM_INPUT_8", 1.0},
                       {"L:L_FUELCUT", 1.0},
                       {"L:R_FUELCUT", 1.0},
                       {"L:L_GEN", 1.0},
                       {"L:R_GEN", 1.0}};
    return options;
}

TEST(GearModule, ThePedalsBrakeTheWheels) {
    FlightModelRun run(OnTheRunway());
    ASSERT_EQ(run.DLLStart(), 0);
    ASSERT_TRUE(run.Host().Set("L:FAKE_BRAKE_LEFT", 100.0));
    ASSERT_TRUE(run.Host().Set("L:FAKE_BRAKE_RIGHT", 40.0));
    for (int i = 0; i < 16; ++i) run.Frame();
    // Standing (the air data's least ground speed, 0.0001 m/s): all but the full input.
    EXPECT_NEAR(run.Read("A:BRAKE LEFT POSITION, position"), 1.0, 1e-4);
    EXPECT_NEAR(run.Read("A:BRAKE RIGHT POSITION, position"), 0.4, 1e-4);
    EXPECT_EQ(run.Read("L:PEDAL_L_BRAKE"), 100.0);
}

// A main leg caught half out on the ground collapses; the module writes it
// at its resting place every frame, the host holds it there and the
// aircraft comes down on that side's wing tip, where the write-back holds
// it still.
TEST(GearModule, ACollapsedLegRestsAndHoldsTheAircraft) {
    FlightModelRun run(OnTheRunway());
    ASSERT_EQ(run.DLLStart(), 0);
    for (int i = 0; i < 16; ++i) run.Frame();
    ASSERT_TRUE(run.Host().Set("A:GEAR LEFT POSITION, percent over 100", 0.5));
    for (int i = 0; i < 160; ++i) run.Frame();
    EXPECT_EQ(run.Read("A:GEAR LEFT POSITION, percent over 100"), 0.5);
    EXPECT_EQ(run.Read("A:GEAR RIGHT POSITION, percent over 100"), 1.0);
    EXPECT_EQ(run.Read("A:SIM ON GROUND, bool"), 1.0);
    EXPECT_GT(run.Read("A:PLANE BANK DEGREES, degrees"), 7.0);  // left wing down
    EXPECT_LT(run.Read("A:GROUND VELOCITY, knots"), 0.01);
    const std::size_t from = run.DefinitionWrites().size();
    run.Frame();
    EXPECT_EQ(run.Written(244, from), 0.5);
    EXPECT_EQ(run.Written(100, from), 0.0);
    EXPECT_EQ(run.Written(102, from), 0.0);
}

}  // namespace
