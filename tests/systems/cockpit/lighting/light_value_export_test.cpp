// SetLightValue, as the flight model calls it: a changed value (a NaN always
// is one) is stored and recomputes its light, dimmed as its panel is, and
// marks the texture for redrawing; the same value again does neither, and
// a light the table does not have changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "interface/sys_exports.h"
#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/lighting/lighting_records.h"
#include "tests/systems/cockpit/lighting/recording_cockpit.h"

namespace {

float Brightness(int light) { return g_lightTable.records[light].brightness; }
std::int32_t Redraws() { return g_lightRedraw.counter[0].load(); }

class LightValueExportTest : public testing::Test {
protected:
    void SetUp() override {
        lighting_test::ResetCockpit();
        g_lightRedraw.created[0] = 1;  // one drawing context exists
    }
};

TEST_F(LightValueExportTest, AChangedValueLightsItsLightAndRedraws) {
    g_lighting.dimRear = 1;
    EXPECT_EQ(SetLightValue(10, 1.0f), 1);  // front MASTER CAUTION
    EXPECT_EQ(g_lightTable.values[10], 1.0f);
    EXPECT_EQ(Brightness(10), 1.0f);
    EXPECT_EQ(Redraws(), 2);
    EXPECT_EQ(SetLightValue(30, 0.8f), 1);  // rear MASTER CAUTION, on the dimmed panel
    EXPECT_EQ(Brightness(30), 0.4f);

    // The same value again: no recomputation, no redraw.
    g_lightRedraw.counter[0] = 0;
    g_lighting.dimFront = 1;
    EXPECT_EQ(SetLightValue(10, 1.0f), 1);
    EXPECT_EQ(Brightness(10), 1.0f);
    EXPECT_EQ(Redraws(), 0);

    // A NaN always differs from what is stored.
    EXPECT_EQ(SetLightValue(10, std::nanf("")), 1);
    EXPECT_TRUE(std::isnan(g_lightTable.values[10]));
    EXPECT_EQ(Redraws(), 2);
    g_lightRedraw.counter[0] = 0;
    EXPECT_EQ(SetLightValue(10, std::nanf("")), 1);
    EXPECT_EQ(Redraws(), 2);
}

TEST_F(LightValueExportTest, ALightOutsideTheTableChangesNothing) {
    const LightTable before = g_lightTable;
    for (int light : {-1, 54, 1000}) EXPECT_EQ(SetLightValue(light, 1.0f), 1) << light;
    EXPECT_EQ(std::memcmp(&before, &g_lightTable, sizeof before), 0);
    EXPECT_EQ(Redraws(), 0);
    EXPECT_EQ(SetLightValue(53, 1.0f), 1);  // the last light is in the table
    EXPECT_EQ(g_lightTable.values[53], 1.0f);
}

}  // namespace
