// The simulation frame with the stub flight model: the time step rules
// frame by frame, and the pause path with PauseCallback on every
// notification.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/systems/core/systems_host.h"

namespace {

using addon_test::StubFlightModelView;
using systems_test::Arguments;
using systems_test::FrameAt;

class FrameTest : public systems_test::SystemsTest {
protected:
    void SetUp() override {
        SystemsTest::SetUp();
        stub_ = std::make_unique<StubFlightModelView>(host());
        ASSERT_TRUE(stub_->Loaded());
    }
    std::vector<double> Steps() const { return Arguments(*stub_, "SimFrameCallback"); }

    std::unique_ptr<StubFlightModelView> stub_;
};

TEST_F(FrameTest, TheTimeStepRulesFrameByFrame) {
    struct Step {
        double now;                    // the simulation clock in this frame
        std::vector<double> expected;  // SimFrameCallback's arguments so far
    };
    const Step steps[] = {
        {2.0, {0.0}},                         // first frame: dt = 2.0, the whole elapsed time: a step of 0
        {2.0, {0.0}},                         // dt = 0: nothing
        {2.25, {0.0, 0.25}},                  // a normal step
        {3.75, {0.0, 0.25, 0.0}},             // dt = 1.5 > 1 s: a step of 0
        {1.75, {0.0, 0.25, 0.0, -2.0}},       // the clock set back: the negative step passes
        {2.75, {0.0, 0.25, 0.0, -2.0, 1.0}},  // exactly 1 s is still a step
        {2.8125, {0.0, 0.25, 0.0, -2.0, 1.0, 0.0625}},
    };
    for (const Step& s : steps) {
        FrameAt(host(), s.now);
        EXPECT_EQ(Steps(), s.expected) << "at " << s.now;
    }
}

// A clock that gives no number does no work and keeps the last time, so
// the next real reading takes its step from there.
TEST_F(FrameTest, AClockWithoutANumberSkipsTheFrame) {
    FrameAt(host(), 0.5);
    host().impl().clock.SetSimSeconds(std::nan(""));
    host().Frame();
    host().Frame();
    FrameAt(host(), 0.625);
    EXPECT_EQ(Steps(), (std::vector<double>{0.5, 0.125}));
}

TEST_F(FrameTest, PausedFramesRunNoFlightModelAndEveryNotificationReachesIt) {
    FrameAt(host(), 1.0);
    host().Pause(true);
    for (int i = 0; i < 4; ++i) host().Frame();
    host().Pause(true);  // again while paused
    host().Frame();
    host().Pause(false);
    host().Frame();       // the clock stood still: one frame's step
    host().Pause(false);  // again while running
    host().Frame();
    EXPECT_EQ(Arguments(*stub_, "PauseCallback"), (std::vector<double>{1.0, 1.0, 0.0, 0.0}));
    const double dt = host().Dt();
    EXPECT_EQ(Steps(), (std::vector<double>{1.0, dt, dt}));
    EXPECT_EQ(host().impl().clock.SimSeconds(), 1.0 + 2 * dt);
}

}  // namespace
