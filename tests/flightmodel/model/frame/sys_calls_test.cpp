/*
 * Exercises the wrappers over the g_sysExports table in both of its states. With an entry unbound,
 * the wrapper answers a fixed sentinel; with a fake bound, the arguments reach it and the result
 * is passed on or replaced by zero. The fixture resets the model around each test, so a test that
 * needs an export binds it in its own body.
 */
#include "flightmodel/model/frame/sys_calls.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "flightmodel/model/frame/frame_records.h"
#include "tests/flightmodel/model/fake_exports.h"

namespace {

class SysCallsTest : public testing::Test {
protected:
    void SetUp() override { ResetModel(); }
    void TearDown() override { ResetModel(); }
};

TEST_F(SysCallsTest, UnboundExportsAnswerTheirSentinels) {
    EXPECT_EQ(CallGetSimVarValue('A', "PLANE ALTITUDE", "feet"), -1234.5678);
    EXPECT_EQ(CallSetLVarValue("VC_ON", "bool", 1.0), -1);
    EXPECT_EQ(CallSetVelAccSC(100, 1.0), -1);
    EXPECT_EQ(CallSetEngineVarSC(212, 1, 1.0), -1);
    EXPECT_EQ(CallSetFuelQuantitiesSC(236, 1.0), -1);
    EXPECT_EQ(CallSetSimVarsSC(252, 1.0), -1);
    EXPECT_EQ(CallGetThrottle(1), -1.0);
    EXPECT_EQ(CallFuelSlider(), -1.0f);
    EXPECT_EQ(CallCustomInput(5, -1000), -1.0);
    EXPECT_EQ(CallSimText("Battery failure", 16, 10), -1);
    EXPECT_EQ(CallSetLightValue(10, 1.0f), -1);
    EXPECT_EQ(CallGetLVarValue(43), -1.0);
    EXPECT_EQ(CallSetLVarValueSys(273, 1.0), -1);
    EXPECT_EQ(CallGetBrakes(0), -1.0);
}

TEST_F(SysCallsTest, SettersReportZeroWhateverTheExportReturns) {
    InstallFakeExports();  // the fake's definition writers return 1, as the real ones do
    EXPECT_EQ(CallSetVelAccSC(100, 1.5), 0);
    EXPECT_EQ(CallSetSimVarsSC(252, 0.25), 0);
    // Engine 2 on base 212 is recorded as definition 213 below: 212 + 2 - 1.
    EXPECT_EQ(CallSetEngineVarSC(212, 2, 3.0), 0);
    EXPECT_EQ(CallSetLVarValueSys(273, 4.0), 1);  // passed on
    const std::vector<FakeExports::Call> writes = Fake().Writes();
    // Fatal on a mismatch, because the indexing below would run past a shorter list.
    ASSERT_EQ(writes.size(), 4u);
    EXPECT_EQ(writes[0].what, "def 100");
    EXPECT_EQ(writes[1].what, "def 252");
    EXPECT_EQ(writes[2].what, "def 213");
    EXPECT_EQ(writes[3].what, "set L#273");
}

int g_lastCustomValue = 0;
double RecordCustomInput(int, int value) {
    g_lastCustomValue = value;
    return 2.0;
}

TEST_F(SysCallsTest, CustomInputPassesItsValueTruncatedTowardZero) {
    g_sysExports.CustomInput = RecordCustomInput;
    const struct {
        double value;
        int passed;
    } cases[] = {{-1000.0, -1000}, {2.9, 2},        {-2.9, -2}, {std::numeric_limits<double>::quiet_NaN(), 0},
                 {1e12, INT_MAX},  {-1e12, INT_MIN}};
    // Converting NaN or 1e12 straight to int is undefined in C++, so these cases pin down what the
    // export receives instead: 0 for NaN, the nearest int limit for a value out of range.
    for (const auto& c : cases) {
        EXPECT_EQ(CallCustomInput(12, c.value), 2.0);
        EXPECT_EQ(g_lastCustomValue, c.passed) << c.value;
    }
}

}  // namespace
