// The dynamics step in ZR5B_mod.so, flying in the host with the fake systems
// module: an airborne start writes the trimmed state back, and on the ground
// at rest the host's gear holds the aircraft still.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/flight_model_run.h"

namespace {

constexpr double kRadToDeg = 57.29577951308232;

TEST(FlightDynamicsModule, AnAirborneStartWritesTheTrimmedState) {
    FlightModelRun run;  // airborne at 5000 ft, 300 kt
    ASSERT_EQ(run.DLLStart(), 0);
    PrxDataBlock* block = run.Block();
    run.Frame();  // the flight model switches on
    block->initMode = 1.0;
    block->initAirspeedKt = 300.0;
    const std::size_t from = run.DefinitionWrites().size();
    run.Frame();
    EXPECT_EQ(block->initMode, 0.0);

    const auto trims = run.NamedWrites("aoa_reset");
    ASSERT_FALSE(trims.empty());
    const double alpha = trims.back().value;
    EXPECT_GT(alpha, 2.0);
    EXPECT_LT(alpha, 5.0);
    EXPECT_EQ(run.Written(281, from), -alpha);  // PLANE PITCH DEGREES: nose up by the trim angle
    EXPECT_EQ(run.Written(282, from), 0.0);     // wings level

    // The velocities written back fly at the trimmed angle of attack and at
    // the true airspeed of 300 kt equivalent at 5000 ft (about 322 kt).
    const double u = run.Written(102, from);   // VELOCITY BODY Z
    const double w = -run.Written(101, from);  // minus VELOCITY BODY Y
    EXPECT_NEAR(std::atan2(w, u) * kRadToDeg, alpha, 0.2);
    EXPECT_NEAR(std::hypot(u, w) * 3.6 / 1.852, 322.0, 3.0);
    EXPECT_NEAR(run.Written(100, from), 0.0, 0.01);  // no sideslip

    run.Frame();
    EXPECT_NEAR(run.Read("A:PLANE PITCH DEGREES, degrees"), -alpha, 0.5);
}

TEST(FlightDynamicsModule, OnTheGroundAtRestNothingDrifts) {
    FlightModelRun::Options options;
    options.onGround = true;
    FlightModelRun run(options);
    ASSERT_EQ(run.DLLStart(), 0);
    for (int i = 0; i < 16; ++i) run.Frame();  // settle on the gear
    const double latitude = run.Read("A:PLANE LATITUDE, degrees");
    const double longitude = run.Read("A:PLANE LONGITUDE, degrees");
    const double altitude = run.Read("A:PLANE ALTITUDE, feet");
    for (int i = 0; i < 160; ++i) {
        run.Frame();
        for (const char* axis : {"X", "Y", "Z"}) {
            EXPECT_NEAR(run.Read(std::string("A:VELOCITY BODY ") + axis + ", meter per second"), 0.0, 0.01)
                << axis;
            EXPECT_NEAR(run.Read(std::string("A:ROTATION VELOCITY BODY ") + axis + ", degrees per second"),
                        0.0, 0.05)
                << axis;
        }
        if (HasFailure()) break;
    }
    EXPECT_EQ(run.Read("A:SIM ON GROUND, bool"), 1.0);
    EXPECT_NEAR(run.Read("A:PLANE LATITUDE, degrees"), latitude, 1e-7);
    EXPECT_NEAR(run.Read("A:PLANE LONGITUDE, degrees"), longitude, 1e-7);
    EXPECT_NEAR(run.Read("A:PLANE ALTITUDE, feet"), altitude, 0.01);
}

}  // namespace
