// The failure model of ZR5B_mod.so in the host, through the fake systems
// module: a failure scheduled through the settings variables takes effect
// at its time in the electrical system, and a request in the data block
// fails a system at once.
#include <gtest/gtest.h>

#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/flight_model_run.h"

namespace {

FlightModelRun::Options IdlingOnTheGround() {
    FlightModelRun::Options options;
    options.onGround = true;  // ready to fly: both engines at idle, their run switches on
    options.initial = {{"L:FAKE_CUSTOM_INPUT_7", 1.0},
                       {"L:FAKE_CUSTOM_INPUT_8", 1.0},
                       {"L:L_FUELCUT", 1.0},
                       {"L:R_FUELCUT", 1.0},
                       {"L:L_GEN", 1.0},
                       {"L:R_GEN", 1.0},
                       {"L:REALISM", 0.1}};
    return options;
}

void FramesUntil(FlightModelRun& run, double seconds) {
    while (run.Host().Time() < seconds) run.Frame();
}

// Counting starts 4 s after the first frame; the failure comes once more
// than a minute of whole seconds is counted.
TEST(FailureModule, AFailureScheduledThroughTheSettingsTakesTheGeneratorsOffLine) {
    FlightModelRun::Options options = IdlingOnTheGround();
    options.initial.push_back({"L:ELEC_DMG_OPT", 1.0});
    options.initial.push_back({"L:ELEC_DMG_TIME", 1.0});
    options.initial.push_back({"L:ELEC_DMG_LVL", 2.0});
    FlightModelRun run(options);
    ASSERT_EQ(run.DLLStart(), 0);
    const PrxDataBlock* block = run.Block();

    FramesUntil(run, 63.0);
    EXPECT_EQ(block->failureState[kPrxElec], 0.0);
    EXPECT_EQ(block->busPower[6], 1.0);
    EXPECT_EQ(block->busPower[7], 1.0);

    FramesUntil(run, 67.0);
    EXPECT_EQ(block->failureState[kPrxElec], 2.0);
    EXPECT_LE(block->busPower[6] + block->busPower[7], 1.0);
    for (int slot = 0; slot < kPrxFailureSlots; ++slot)
        EXPECT_EQ(block->failureState[slot], slot == kPrxElec ? 2.0 : 0.0) << slot;
}

TEST(FailureModule, ARequestInTheDataBlockFailsASystemWhoseModeIsOne) {
    FlightModelRun::Options options = IdlingOnTheGround();
    options.initial.push_back({"L:RUD_DMG_OPT", 1.0});
    options.initial.push_back({"L:RUD_DMG_LVL", 1.0});
    FlightModelRun run(options);
    ASSERT_EQ(run.DLLStart(), 0);
    PrxDataBlock* block = run.Block();
    FramesUntil(run, 6.0);
    EXPECT_EQ(block->failureState[kPrxRud], 0.0);
    block->failureState[kPrxRud] = -1.0;
    run.Frame();
    EXPECT_EQ(block->failureState[kPrxRud], 1.0);

    // Lowering the mode repairs it one frame later.
    ASSERT_TRUE(run.Host().Set("L:RUD_DMG_OPT", 0.0));
    run.Frame();
    run.Frame();
    EXPECT_EQ(block->failureState[kPrxRud], 0.0);
}

}  // namespace
