// The light table's constant rectangles, its initial values and the redraw
// marks.
#include "systems/cockpit/lighting/light_table.h"

namespace {

struct Rectangle {
    float u, v, w, h;
};

// Lights 0 to 13 are the front warning and caution panel, 20 to 33 the rear
// panel with the same legends.
constexpr Rectangle kRectangles[kLights] = {
    {0.005f, 0.955f, 0.235f, 0.039f},  // 0 front: LEFT GENERATOR
    {0.005f, 0.633f, 0.235f, 0.039f},  // 1 front: RIGHT GENERATOR
    {0.005f, 0.910f, 0.235f, 0.039f},  // 2 front: UTILITY HYDRAULIC
    {0.005f, 0.588f, 0.235f, 0.039f},  // 3 front: FLIGHT HYDRAULIC
    {0.005f, 0.862f, 0.235f, 0.039f},  // 4 front: LEFT FUEL PRESS
    {0.005f, 0.544f, 0.235f, 0.039f},  // 5 front: RIGHT FUEL PRESS
    {0.005f, 0.818f, 0.235f, 0.039f},  // 6 front: ENG ANTI-ICE ON
    {0.005f, 0.499f, 0.235f, 0.039f},  // 7 front: OXYGEN
    {0.005f, 0.770f, 0.235f, 0.039f},  // 8 front: FUEL LOW
    {0.247f, 0.955f, 0.235f, 0.039f},  // 9 front: XMFR RECT OUT
    {0.299f, 0.861f, 0.122f, 0.070f},  // 10 front: MASTER CAUTION
    {0.549f, 0.525f, 0.106f, 0.061f},  // 11 front: FIRE
    {0.310f, 0.515f, 0.106f, 0.061f},  // 12 front: FIRE
    {0.290f, 0.751f, 0.138f, 0.079f},  // 13 front: CANOPY
    {0.602f, 0.862f, 0.033f, 0.033f},  // 14 front green round light
    {0.832f, 0.776f, 0.033f, 0.033f},  // 15 front green round light
    {0.790f, 0.776f, 0.033f, 0.033f},  // 16 front green round light
    {0.256f, 0.892f, 0.024f, 0.021f},  // 17 front AOA indexer: red chevron
    {0.256f, 0.868f, 0.024f, 0.021f},  // 18 front AOA indexer: green circle
    {0.255f, 0.915f, 0.024f, 0.021f},  // 19 front AOA indexer: amber chevron
    {0.505f, 0.455f, 0.235f, 0.039f},  // 20 rear: LEFT GENERATOR
    {0.505f, 0.133f, 0.235f, 0.039f},  // 21 rear: RIGHT GENERATOR
    {0.505f, 0.410f, 0.235f, 0.039f},  // 22 rear: UTILITY HYDRAULIC
    {0.505f, 0.088f, 0.235f, 0.039f},  // 23 rear: FLIGHT HYDRAULIC
    {0.505f, 0.363f, 0.235f, 0.039f},  // 24 rear: LEFT FUEL PRESS
    {0.505f, 0.044f, 0.235f, 0.039f},  // 25 rear: RIGHT FUEL PRESS
    {0.505f, 0.318f, 0.235f, 0.039f},  // 26 rear: ENG ANTI-ICE ON
    {0.505f, 0.000f, 0.235f, 0.039f},  // 27 rear: OXYGEN
    {0.505f, 0.270f, 0.235f, 0.039f},  // 28 rear: FUEL LOW
    {0.747f, 0.455f, 0.235f, 0.039f},  // 29 rear: XMFR RECT OUT
    {0.799f, 0.361f, 0.122f, 0.070f},  // 30 rear: MASTER CAUTION
    {0.310f, 0.051f, 0.106f, 0.061f},  // 31 rear: FIRE
    {0.811f, 0.015f, 0.106f, 0.061f},  // 32 rear: FIRE
    {0.791f, 0.251f, 0.138f, 0.079f},  // 33 rear: CANOPY
    {0.757f, 0.044f, 0.033f, 0.033f},  // 34 rear green round light
    {0.327f, 0.309f, 0.033f, 0.033f},  // 35 rear green round light
    {0.197f, 0.307f, 0.033f, 0.033f},  // 36 rear green round light
    {0.756f, 0.392f, 0.024f, 0.021f},  // 37 rear AOA indexer: red chevron
    {0.756f, 0.368f, 0.024f, 0.021f},  // 38 rear AOA indexer: green circle
    {0.755f, 0.415f, 0.024f, 0.021f},  // 39 rear AOA indexer: amber chevron
    {0.245f, 0.307f, 0.033f, 0.033f},  // 40 amber round light
    {0.295f, 0.210f, 0.033f, 0.033f},  // 41 amber round light
    {0.254f, 0.209f, 0.033f, 0.033f},  // 42 amber round light
    {0.820f, 0.868f, 0.033f, 0.033f},  // 43 front marker-beacon light
    {0.298f, 0.589f, 0.033f, 0.033f},  // 44 front green light (flight controls)
    {0.798f, 0.089f, 0.033f, 0.033f},  // 45 rear green light (flight controls)
    {0.155f, 0.306f, 0.033f, 0.033f},  // 46 rear marker-beacon light
    {0.447f, 0.498f, 0.053f, 0.448f},  // 47 magnetic compass card lighting
    {0.064f, 0.117f, 0.122f, 0.053f},  // 48 landing-gear handle light
    {0.786f, 0.144f, 0.138f, 0.079f},  // 49 DIRECT GYRO COMPASS
    {0.259f, 0.385f, 0.081f, 0.024f},  // 50 IFF mode 4 reply light
    {0.259f, 0.434f, 0.081f, 0.024f},  // 51 IFF radiation-test light
    {0.352f, 0.386f, 0.080f, 0.027f},  // 52 TACAN red bar
    {0.352f, 0.433f, 0.080f, 0.027f},  // 53 TACAN red bar
};

}  // namespace

// Every light starts at full brightness with value 0.
LightTable g_lightTable = [] {
    LightTable t{};
    for (int i = 0; i < kLights; ++i) {
        const Rectangle& r = kRectangles[i];
        t.records[i] = {r.u, r.v, r.w, r.h, 0, 1.0f};
    }
    return t;
}();

LightRedrawMarks g_lightRedraw;

void MarkLightsForRedraw() {
    for (int i = 0; i < kLightRenderIndexes; ++i)
        if (g_lightRedraw.created[i].load(std::memory_order_relaxed) != 0)
            g_lightRedraw.counter[i].store(2, std::memory_order_relaxed);
}
