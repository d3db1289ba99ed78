/*
 * Checks that each commanded failure frame writes exactly two exhaust gas temperature factors, the
 * start factor first, both at 1.0 on a freshly reset model.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "tests/flightmodel/model/fake_exports.h"

namespace {

class HealthFactorsTest : public testing::Test {
protected:
    void SetUp() override {
        ResetModel();
        InstallFakeExports();
    }
    void TearDown() override { ResetModel(); }
};

TEST_F(HealthFactorsTest, EveryFramePublishesTheLeftEnginesExhaustGasTemperatureFactors) {
    for (int frame = 0; frame < 3; ++frame) {
        // Calls pile up across frames, so without this the count of two would fail from the second
        // frame on.
        Fake().calls.clear();
        CommandedFailureFrame();
        const std::vector<FakeExports::Call>& calls = Fake().calls;
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].what, "set L:egt1_start_factor");
        EXPECT_EQ(calls[0].value, 1.0);
        EXPECT_EQ(calls[1].what, "set L:egt1_factor");
        EXPECT_EQ(calls[1].value, 1.0);
    }
}

}  // namespace
