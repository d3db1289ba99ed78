// The health factors of ZR5B_mod.so as loaded in the host: the left
// engine's exhaust-gas-temperature factors reach the cockpit as 1.0 in
// every frame of a flight with the engines running. (The flap and thrust
// factors show in the flaps' travel and the engines' thrust, which the
// flight-control and engine tests check.)
#include <gtest/gtest.h>

#include "tests/flightmodel/model/flight_model_run.h"

namespace {

TEST(HealthFactorsModule, TheExhaustGasTemperatureFactorsAreOneInEveryFrame) {
    FlightModelRun::Options options;
    options.initial = {{"L:FAKE_CUSTOM_INPUT_7", 1.0},
                       {"L:FAKE_CUSTOM_INPUT_8", 1.0},
                       {"L:FAKE_THROTTLE_1", 85.0},
                       {"L:FAKE_THROTTLE_2", 85.0}};
    FlightModelRun run(options);
    ASSERT_EQ(run.DLLStart(), 0);
    constexpr int kFrames = 160;  // 10 s
    for (int i = 0; i < kFrames; ++i) run.Frame();
    for (const char* factor : {"egt1_start_factor", "egt1_factor"}) {
        const auto writes = run.NamedWrites(factor);
        ASSERT_EQ(writes.size(), static_cast<std::size_t>(kFrames)) << factor;
        for (std::size_t i = 0; i < writes.size(); ++i) {
            EXPECT_EQ(writes[i].frame, i) << factor;
            EXPECT_EQ(writes[i].value, 1.0) << factor << " in frame " << i;
        }
    }
}

}  // namespace
