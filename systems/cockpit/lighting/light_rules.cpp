// The brightness rules of the light table: the warning panels' dimming, the
// test switches, the index-light rheostats of the AOA indexers and the IFF
// panel's brightness knobs. All arithmetic in 32-bit floats.
#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/lighting/lighting_records.h"
#include "systems/cockpit/radios/radio_records.h"

namespace {

// Lights of the two warning and caution panels that the dim switches reach.
bool FrontPanel(int i) { return i >= 0 && i <= 16; }
bool RearPanel(int i) { return i >= 20 && i <= 35; }

// 0.5 at 0, 1.0 at 100.
float RheostatFactor(float rheostat) { return rheostat * 0.005f + 0.5f; }

float DimFactor(int i) {
    const LightingState& lighting = g_lighting;
    if (FrontPanel(i) && lighting.dimFront != 0) return 0.5f;
    if (RearPanel(i) && lighting.dimRear != 0) return 0.5f;
    return 1.0f;
}

float& Brightness(int i) { return g_lightTable.records[i].brightness; }

// The front AOA indexer also drives the rear one.
void FrontIndexer(int i) {
    float* value = g_lightTable.values;
    value[i + 20] = value[i];
    Brightness(i) = value[i] * RheostatFactor(g_lighting.indexLights[0]);
    Brightness(i + 20) = value[i] * RheostatFactor(g_lighting.indexLights[1]);
}

void RearIndexer(int i) { Brightness(i) = g_lightTable.values[i] * RheostatFactor(g_lighting.indexLights[1]); }

// The steps after the dim factor that depend on the light: indexers, the
// lights that follow another, and the IFF lights with their knobs.
void LightSpecificRule(int i) {
    const float* value = g_lightTable.values;
    if (i >= 17 && i <= 19) FrontIndexer(i);
    if (i >= 37 && i <= 39) RearIndexer(i);
    switch (i) {
        case 43: Brightness(46) = value[43]; break;
        case 44: Brightness(45) = value[44]; break;
        case 50: Brightness(50) = static_cast<float>(g_iffPanel.m4ReplyBrightness) * 0.01f * value[50]; break;
        case 51: Brightness(51) = static_cast<float>(g_iffPanel.radTestBrightness) * 0.01f * value[51]; break;
        case 52:
        case 53: Brightness(i) = value[i]; break;
        default: break;
    }
}

}  // namespace

// The test switches play no part here: a light whose value changes while a
// test is held shows its value until the next UpdateAllLights.
void UpdateLight(int i) {
    if (i < 0 || i >= kLights) return;
    Brightness(i) = g_lightTable.values[i] * DimFactor(i);
    LightSpecificRule(i);
    MarkLightsForRedraw();
}

void UpdateAllLights() {
    const LightingState& lighting = g_lighting;
    const float* value = g_lightTable.values;
    // In index order, so that lights 37 to 39 take the values that 17 to 19 copy.
    for (int i = 0; i < kLights; ++i) {
        const float shown = RearPanel(i) && lighting.testRear != 0 ? 1.0f : value[i];
        Brightness(i) = shown * DimFactor(i);
        if ((i >= 17 && i <= 19) || (i >= 37 && i <= 39) || i >= 50) LightSpecificRule(i);
    }
    // The front panel's own test belongs to the flight model; the switch
    // here tests the marker-beacon lights only.
    Brightness(43) = lighting.testFront != 0 ? 1.0f : value[43];
    Brightness(46) = lighting.testRear != 0 ? 1.0f : value[43];
    Brightness(45) = Brightness(44);
    MarkLightsForRedraw();
}
