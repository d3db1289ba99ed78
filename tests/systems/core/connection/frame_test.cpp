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

// Every frame with a time step other than exactly 0 runs the cockpit chain
// too: a click waiting in the mailbox is taken then, and only then.
TEST_F(FrameTest, TheTimeStepRulesFrameByFrame) {
    struct Step {
        double now;                    // the simulation clock in this frame
        std::vector<double> expected;  // SimFrameCallback's arguments so far
        bool chain;                    // the cockpit chain runs
    };
    const Step steps[] = {
        {2.0, {0.0}, true},                          // first frame: dt = 2.0, the whole elapsed time: a step of 0
        {2.0, {0.0}, false},                         // dt = 0: nothing
        {2.25, {0.0, 0.25}, true},                   // a normal step
        {3.75, {0.0, 0.25, 0.0}, true},              // dt = 1.5 > 1 s: a step of 0
        {1.75, {0.0, 0.25, 0.0, -2.0}, true},        // the clock set back: the negative step passes
        {2.75, {0.0, 0.25, 0.0, -2.0, 1.0}, true},   // exactly 1 s is still a step
        {2.8125, {0.0, 0.25, 0.0, -2.0, 1.0, 0.0625}, true},
    };
    constexpr std::uint32_t kMagneticCompassLight = 0x11087;
    for (const Step& s : steps) {
        host().Click(kMagneticCompassLight, false);
        FrameAt(host(), s.now);
        EXPECT_EQ(Steps(), s.expected) << "at " << s.now;
        double waiting = -1.0;
        ASSERT_TRUE(host().Read("L:LVEVENT", &waiting));
        EXPECT_EQ(waiting, s.chain ? 0.0 : double{kMagneticCompassLight}) << "at " << s.now;
        host().Set("L:LVEVENT", 0.0);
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

// While paused the visual frames still take the cockpit's clicks, and the
// flight model gets no step.
TEST_F(FrameTest, PausedVisualFramesTakeTheClicks) {
    constexpr std::uint32_t kMagneticCompassLight = 0x11087;
    FrameAt(host(), 1.0);
    double light = -1.0;
    ASSERT_TRUE(host().Read("L:MAG_COMP_LT", &light));
    const double before = light;
    host().Pause(true);
    host().Frame();
    host().Click(kMagneticCompassLight, false);
    host().Frame();
    double waiting = -1.0;
    ASSERT_TRUE(host().Read("L:LVEVENT", &waiting));
    EXPECT_EQ(waiting, 0.0);
    ASSERT_TRUE(host().Read("L:MAG_COMP_LT", &light));
    EXPECT_NE(light, before);
    EXPECT_EQ(Steps(), (std::vector<double>{1.0}));
}

// Every build of the simulator exports its clock its own way; each one
// found gives the flight model the frame's step.
TEST(SimulatorClock, IsFoundInEveryExportLayout) {
    using simhost::SimExportLayout;
    for (SimExportLayout layout : {SimExportLayout::Named64, SimExportLayout::Ordinal6At5424,
                                   SimExportLayout::Named32, SimExportLayout::Ordinal4At5328}) {
        addon_test::TempDir dir;
        simhost::HostConfig config = systems_test::StubConfig(dir.Path());
        config.simExportLayout = layout;
        simhost::Host host(config);
        std::string error;
        ASSERT_TRUE(host.Start(&error)) << error;
        for (int i = 0; i < 2; ++i) host.Frame();
        StubFlightModelView stub(host);
        FrameAt(host, 1.0);
        FrameAt(host, 1.25);
        const std::vector<double> steps = Arguments(stub, "SimFrameCallback");
        ASSERT_FALSE(steps.empty()) << static_cast<int>(layout);
        EXPECT_EQ(steps.back(), 0.25) << static_cast<int>(layout);
    }
}
