// The engines of ZR5B_mod.so on the runway in the host, through the fake
// systems module: the throttles become levers for the simulator's engines,
// which spool up, and their speed comes back as the aircraft's engine speed,
// afterburner flame and indicated speed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/flight_model_run.h"

namespace {

TEST(EngineModule, TheThrottlesSpoolTheEnginesUpToMilitaryAndFullAfterburner) {
    FlightModelRun::Options options;
    options.onGround = true;  // ready to fly: both engines idle
    // The run switches, the fuel shutoff valves and the generators on, the
    // throttles at the detent and at full travel.
    options.initial = {{"L:FAKE_CUSTOM_INPUT_7", 1.0}, {"L:FAKE_CUSTOM_INPUT_8", 1.0}, {"L:L_FUELCUT", 1.0},
                       {"L:R_FUELCUT", 1.0},           {"L:L_GEN", 1.0},               {"L:R_GEN", 1.0},
                       {"L:FAKE_THROTTLE_1", 85.0},    {"L:FAKE_THROTTLE_2", 100.0}};
    FlightModelRun run(options);
    ASSERT_EQ(run.DLLStart(), 0);
    const auto* block = run.Block();
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 480; ++i) run.Frame();  // 30 s

    EXPECT_EQ(run.Read("L:pl1"), 0.84);  // the detent
    EXPECT_EQ(run.Read("L:pl2"), 1.0);
    EXPECT_EQ(run.Written(263), 0.84);
    EXPECT_EQ(run.Written(264), 1.0);
    for (int engine = 1; engine <= 2; ++engine) {
        const std::string n = std::to_string(engine);
        EXPECT_EQ(run.Read("A:GENERAL ENG COMBUSTION:" + n + ", bool"), 1.0) << n;
        EXPECT_EQ(run.Read("A:TURB ENG CORRECTED N2:" + n + ", percent"), 100.0) << n;
        EXPECT_NEAR(block->engineRpm[engine - 1], 100.0, 0.5) << n;  // a standard day near sea level
    }
    EXPECT_EQ(run.Written(285), 0.0);  // the left engine at military: no flame
    EXPECT_NEAR(run.Written(286), 100.0, 1e-6);
    EXPECT_NEAR(run.Read("L:THROTTLE_R"), 110.0, 1e-9);
}

}  // namespace
