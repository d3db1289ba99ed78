// The light table's brightness: the dim switches of both warning panels,
// the test switches (only through UpdateAllLights), the index-light
// rheostats of the AOA indexers and the IFF brightness knobs, and the
// redraw marks of the drawing contexts that exist.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/lighting/lighting_records.h"
#include "systems/cockpit/radios/radio_records.h"
#include "tests/systems/cockpit/lighting/recording_cockpit.h"

namespace {

float Brightness(int light) { return g_lightTable.records[light].brightness; }

// The light table, lighting state, IFF panel and redraw records are globals shared by the tests
// here, so each test starts from ResetCockpit and must not rely on what another one left.
class LightRulesTest : public testing::Test {
protected:
    void SetUp() override { lighting_test::ResetCockpit(); }
};

// Spot checks of the first record, the compass and the last one, index 53, then a sweep over the
// table. Brightness stands at 1.0 while the values are 0: it is not derived from a value until an
// update runs.
TEST_F(LightRulesTest, TheTableHoldsEveryRectangleAtFullBrightness) {
    const LightRecord& first = g_lightTable.records[0];
    EXPECT_EQ(first.u, 0.005f);
    EXPECT_EQ(first.v, 0.955f);
    EXPECT_EQ(first.w, 0.235f);
    EXPECT_EQ(first.h, 0.039f);
    const LightRecord& compass = g_lightTable.records[47];
    EXPECT_EQ(compass.u, 0.447f);
    EXPECT_EQ(compass.v, 0.498f);
    EXPECT_EQ(compass.w, 0.053f);
    EXPECT_EQ(compass.h, 0.448f);
    const LightRecord& last = g_lightTable.records[53];
    EXPECT_EQ(last.u, 0.352f);
    EXPECT_EQ(last.v, 0.433f);
    EXPECT_EQ(last.w, 0.080f);
    EXPECT_EQ(last.h, 0.027f);
    for (int i = 0; i < kLights; ++i) {
        EXPECT_EQ(g_lightTable.records[i].type, 0u) << i;
        EXPECT_EQ(g_lightTable.records[i].brightness, 1.0f) << i;
        EXPECT_EQ(g_lightTable.values[i], 0.0f) << i;
    }
}

// One row of the brightness table. The light updated and the light looked at differ where one
// light drives another, such as 19 given and 39 checked.
struct Case {
    std::string name;
    std::function<void()> setUp;  // switches, knobs and values before the update
    int updated;                  // the light given to UpdateLight; -1: UpdateAllLights
    int light;                    // the light looked at
    float expected;
};

// Writes the values directly, without recomputing, so brightness stays as it was until the case's
// update runs. Lights not listed keep the 0 of the reset.
void Values(std::initializer_list<std::pair<int, float>> values) {
    for (const auto& [light, value] : values) g_lightTable.values[light] = value;
}

// A dim switch halves its panel's lights: 0.8 becomes 0.4. An index rheostat r scales by 0.5 + r /
// 200, so 0 gives half, 100 gives full, and 50 gives 0.75, which turns 0.5 into 0.375. The IFF
// knob scales by its percentage, 50 giving 0.5. A held test counts as value 1 and is still dimmed,
// hence 0.5 for light 35. Cases that set no rheostat or knob run on the reset state, where both
// stand at 100.
TEST_F(LightRulesTest, BrightnessThroughDimTestAndRheostat) {
    // The lambdas capture this reference. It stays valid through the loop because ResetCockpit
    // assigns into the global instead of replacing it.
    LightingState& l = g_lighting;
    const Case cases[] = {
        {"front panel undimmed", [] { Values({{5, 0.8f}}); }, 5, 5, 0.8f},
        {"front panel dimmed", [&] { Values({{5, 0.8f}}); l.dimFront = 1; }, 5, 5, 0.4f},
        {"the rear dim leaves the front panel", [&] { Values({{5, 0.8f}}); l.dimRear = 1; }, 5, 5, 0.8f},
        {"light 16 is the front panel's last", [&] { Values({{16, 1.0f}}); l.dimFront = 1; }, 16, 16, 0.5f},
        {"rear panel dimmed", [&] { Values({{25, 0.8f}}); l.dimRear = 1; }, 25, 25, 0.4f},
        {"light 36 is no panel light", [&] { Values({{36, 1.0f}}); l.dimRear = 1; }, 36, 36, 1.0f},
        {"a held test plays no part in one light", [&] { Values({{25, 0.0f}}); l.testRear = 1; }, 25, 25, 0.0f},
        {"front indexer, rheostat 0: half", [&] { Values({{18, 1.0f}}); l.indexLights[0] = 0.0f; }, 18, 18, 0.5f},
        {"front indexer, rheostat 100: full", [&] { Values({{18, 1.0f}}); l.dimFront = 1; }, 18, 18, 1.0f},
        {"front indexer copied to the rear one", [&] { Values({{19, 0.5f}}); l.indexLights[1] = 50.0f; },
         19, 39, 0.375f},
        {"rear indexer on the rear rheostat", [&] { Values({{37, 0.6f}}); l.indexLights[1] = 0.0f; }, 37, 37, 0.3f},
        {"rear flight-control light follows 44", [] { Values({{44, 0.7f}}); }, 44, 45, 0.7f},
        {"rear marker light follows 43", [] { Values({{43, 0.7f}}); }, 43, 46, 0.7f},
        {"IFF reply light on its knob", [] { Values({{50, 1.0f}}); g_iffPanel.m4ReplyBrightness = 50; }, 50, 50, 0.5f},
        {"IFF test light on its knob at 100", [] { Values({{51, 0.5f}}); }, 51, 51, 0.5f},
        {"TACAN bar", [] { Values({{53, 1.0f}}); }, 53, 53, 1.0f},
        {"rear test lights the rear panel", [&] { l.testRear = 1; }, -1, 20, 1.0f},
        {"rear test, dimmed", [&] { l.testRear = 1; l.dimRear = 1; }, -1, 35, 0.5f},
        {"rear test leaves light 36", [&] { l.testRear = 1; }, -1, 36, 0.0f},
        {"rear test lights the rear marker light", [&] { l.testRear = 1; }, -1, 46, 1.0f},
        {"front test lights the front marker light", [&] { l.testFront = 1; }, -1, 43, 1.0f},
        {"front test leaves the front panel", [&] { l.testFront = 1; Values({{0, 0.25f}}); }, -1, 0, 0.25f},
        {"all lights: dimmed front panel", [&] { l.dimFront = 1; Values({{10, 1.0f}}); }, -1, 10, 0.5f},
        {"all lights: indexers copied first", [&] { Values({{17, 1.0f}}); l.indexLights[1] = 0.0f; }, -1, 37, 0.5f},
        {"all lights: 45 follows 44", [] { Values({{44, 0.3f}}); }, -1, 45, 0.3f},
        {"all lights: IFF reply light", [] { Values({{50, 1.0f}}); g_iffPanel.m4ReplyBrightness = 50; }, -1, 50,
         0.5f},
    };
    for (const Case& c : cases) {
        // Reset before setUp, not after: it clears the switches and values of the previous case,
        // and would also wipe those of this one.
        lighting_test::ResetCockpit();
        c.setUp();
        if (c.updated >= 0)
            UpdateLight(c.updated);
        else
            UpdateAllLights();
        // The floats are compared exactly, so even a rounding difference in the computation fails
        // the case, which its name then identifies.
        EXPECT_EQ(Brightness(c.light), c.expected) << c.name;
    }
}

// Lights 17 and 37 are a front and rear pair 20 apart, like 19 and 39 in the table above. The
// value itself is copied, not just the brightness.
TEST_F(LightRulesTest, AFrontIndexerValueReachesTheRearIndexer) {
    g_lightTable.values[17] = 1.0f;
    UpdateLight(17);
    EXPECT_EQ(g_lightTable.values[37], 1.0f);
    EXPECT_EQ(Brightness(37), 1.0f);
}

TEST_F(LightRulesTest, ALightOutsideTheTableChangesNothing) {
    // With no context created the counter would stay 0 whatever UpdateLight did, so the last check
    // needs this one.
    g_lightRedraw.created[0] = 1;
    const LightTable before = g_lightTable;
    // -1 and 54 are the nearest indexes on either side of the valid range 0 to 53.
    UpdateLight(-1);
    UpdateLight(54);
    for (int i = 0; i < kLights; ++i) EXPECT_EQ(g_lightTable.records[i].brightness, before.records[i].brightness);
    EXPECT_EQ(g_lightRedraw.counter[0], 0);
}

// Only the drawing contexts that exist are marked, each for two redraws.
TEST_F(LightRulesTest, EveryChangeMarksTheCreatedContextsForTwoRedraws) {
    g_lightRedraw.created[1] = 1;
    g_lightRedraw.created[3] = 1;
    UpdateLight(10);
    EXPECT_EQ(g_lightRedraw.counter[0], 0);
    EXPECT_EQ(g_lightRedraw.counter[1], 2);
    EXPECT_EQ(g_lightRedraw.counter[2], 0);
    EXPECT_EQ(g_lightRedraw.counter[3], 2);
    // Cleared so that the 2 expected below can only come from UpdateAllLights.
    g_lightRedraw.counter[1] = 0;
    UpdateAllLights();
    EXPECT_EQ(g_lightRedraw.counter[1], 2);
}

}  // namespace
