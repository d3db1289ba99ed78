// The key-brake ramp on its record: from released to full at 10922 per
// second while BRAKES events keep coming, within the brake's travel both
// ways, and back to released 0.3 s after the last event.
#include <gtest/gtest.h>

#include <vector>

#include "systems/core/connection/dispatch_steps.h"
#include "systems/core/controls/input_records.h"

namespace {

struct Step {
    double now;
    int leftEvents;  // BRAKES_LEFT events counted before this frame
    int rightEvents;
    std::int32_t left;  // brake values after the frame
    std::int32_t right;
};

void RunFrames(ControlInputs& inputs, const std::vector<Step>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        inputs.keyBrakeCount[0] += s.leftEvents;
        inputs.keyBrakeCount[1] += s.rightEvents;
        RampKeyBrakes(inputs, s.now);
        EXPECT_EQ(inputs.brake[0], s.left) << "frame " << i << " at " << s.now;
        EXPECT_EQ(inputs.brake[1], s.right) << "frame " << i << " at " << s.now;
    }
}

TEST(KeyBrakeRamp, RampsFromReleasedToFullAndStopsThere) {
    ControlInputs inputs;
    RunFrames(inputs, {
                          {10.0, 0, 0, -16383, -16383},   // idle
                          {10.5, 1, 0, -16383, -16383},   // the first event of a press starts from released
                          {11.0, 1, 0, -10922, -16383},   // + trunc(0.5 x 10922)
                          {11.25, 0, 0, -10922, -16383},  // no event, not yet 0.3 s: kept
                          {12.0, 1, 0, 0, -16383},        // + trunc(1.0 x 10922) since the last step
                          {14.0, 1, 0, 16383, -16383},    // + 21844 would pass full: held at full
                          {14.25, 1, 0, 16383, -16383},
                      });
    EXPECT_EQ(inputs.keyBrakeStamp[0], 14.25);
    EXPECT_EQ(inputs.keyBrakeTaken[0], inputs.keyBrakeCount[0]);
}

TEST(KeyBrakeRamp, ReleasesThreeTenthsOfASecondAfterTheLastEvent) {
    ControlInputs inputs;
    RunFrames(inputs, {
                          {2.0, 1, 1, -16383, -16383},
                          {2.5, 1, 1, -10922, -10922},
                          {2.75, 0, 0, -10922, -10922},    // 0.25 s after the last event
                          {2.8125, 0, 0, -16383, -16383},  // 0.3125 s: released, counters cleared
                      });
    EXPECT_EQ(inputs.keyBrakeStamp[0], -1.0);
    EXPECT_EQ(inputs.keyBrakeCount[0], 0);
    EXPECT_EQ(inputs.keyBrakeTaken[1], 0);
}

// A clock set back gives a negative step: the brake stops at released
// instead of running past its travel.
TEST(KeyBrakeRamp, StaysWithinTheTravelBothWays) {
    ControlInputs inputs;
    RunFrames(inputs, {
                          {100.0, 1, 1, -16383, -16383},
                          {100.5, 1, 0, -10922, -16383},
                          {1.0, 1, 0, -16383, -16383},     // 99.5 s back
                          {1.0e300, 1, 0, 16383, -16383},  // a wild step forward: full, nothing more
                      });
}

TEST(KeyBrakeRamp, LeavesTheBrakesAloneWhileABrakeAxisIsInUse) {
    ControlInputs inputs;
    inputs.brakeAxisActive = 1;
    inputs.brake[0] = 1234;
    inputs.keyBrakeCount[0] = 3;
    RampKeyBrakes(inputs, 5.0);
    RampKeyBrakes(inputs, 9.0);
    EXPECT_EQ(inputs.brake[0], 1234);
    EXPECT_EQ(inputs.brake[1], -16383);
    EXPECT_EQ(inputs.keyBrakeTaken[0], 0);
    EXPECT_EQ(inputs.keyBrakeStamp[0], -1.0);
}

}  // namespace
