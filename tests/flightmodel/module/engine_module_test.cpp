// The engines of ZR5B_mod.so on the runway in the host, through the fake
// systems module: the throttles become levers for the simulator's engines,
// which spool up, and their speed comes back as the aircraft's engine speed,
// afterburner flame and indicated speed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "interface/prx_data_block.h"
#include "tests/flightmodel/module/flight_model_run.h"

namespace {

double Read(FlightModelRun& run, const std::string& variable) {
    double value = std::nan("");
    EXPECT_TRUE(run.Host().Read(variable, &value)) << variable;
    return value;
}

// The last value written to a definition.
double Written(const FlightModelRun& run, std::uint32_t definition) {
    double value = std::nan("");
    for (const auto& w : run.DefinitionWrites())
        if (w.definition == definition) value = w.value;
    return value;
}

TEST(EngineModule, TheThrottlesSpoolTheEnginesUpToMilitaryAndFullAfterburner) {
    FlightModelRun::Options options;
    options.onGround = true;  // ready to fly: both engines idle
    // The run switches and the generators on, the throttles at the detent and at full travel.
    options.initial = {
        {"L:FAKE_CUSTOM_INPUT_7", 1.0}, {"L:FAKE_CUSTOM_INPUT_8", 1.0}, {"L:L_GEN", 1.0}, {"L:R_GEN", 1.0},
        {"L:FAKE_THROTTLE_1", 85.0},    {"L:FAKE_THROTTLE_2", 100.0}};
    FlightModelRun run(options);
    ASSERT_EQ(run.DLLStart(), 0);
    void* address = nullptr;
    run.GetPRXDATAAddress(&address);
    const auto* block = static_cast<const PrxDataBlock*>(address);
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 480; ++i) run.Frame();  // 30 s

    EXPECT_EQ(Read(run, "L:pl1"), 0.84);  // the detent
    EXPECT_EQ(Read(run, "L:pl2"), 1.0);
    EXPECT_EQ(Written(run, 263), 0.84);
    EXPECT_EQ(Written(run, 264), 1.0);
    for (int engine = 1; engine <= 2; ++engine) {
        const std::string n = std::to_string(engine);
        EXPECT_EQ(Read(run, "A:GENERAL ENG COMBUSTION:" + n + ", bool"), 1.0) << n;
        EXPECT_EQ(Read(run, "A:TURB ENG CORRECTED N2:" + n + ", percent"), 100.0) << n;
        EXPECT_NEAR(block->engineRpm[engine - 1], 100.0, 0.5) << n;  // a standard day near sea level
    }
    EXPECT_EQ(Written(run, 285), 0.0);  // the left engine at military: no flame
    EXPECT_NEAR(Written(run, 286), 100.0, 1e-6);
    EXPECT_NEAR(Read(run, "L:THROTTLE_R"), 110.0, 1e-9);
}

}  // namespace
