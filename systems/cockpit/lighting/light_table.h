// The 54 warning and indicator lights of the cockpit's warning-light
// texture: each light's rectangle in the texture, its value (what the
// system that drives it wants) and its brightness (after dimming, test and
// rheostat).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

inline constexpr int kLights = 54;

// Also the renderer's vertex format.
struct LightRecord {
    float u, v, w, h;        // left, top, width, height in texture units 0..1
    std::uint32_t type;      // 0 for every light
    float brightness;        // 0.0..1.0
};
static_assert(sizeof(LightRecord) == 24);
static_assert(offsetof(LightRecord, type) == 16);
static_assert(offsetof(LightRecord, brightness) == 20);

struct LightTable {
    LightRecord records[kLights];  // copied whole (1296 bytes) into the renderer's vertex buffer
    float values[kLights];         // initial 0.0
};
static_assert(sizeof(LightTable::records) == 1296);

extern LightTable g_lightTable;

// The redraw marks of the warning-light texture, one per render index of
// the renderer's drawing contexts. The renderer sets `created` when it first
// renders an index and draws that index while its counter is above 0,
// counting it down per draw. It reads them on its rendering thread.
inline constexpr int kLightRenderIndexes = 4;

struct LightRedrawMarks {
    std::atomic<std::uint8_t> created[kLightRenderIndexes] = {};
    std::atomic<std::int32_t> counter[kLightRenderIndexes] = {};
};

extern LightRedrawMarks g_lightRedraw;

// Every created drawing context redraws the texture twice, so that a
// render pass that copied the lights in the middle of a change is repaired.
void MarkLightsForRedraw();

// Recomputes a light's brightness, and that of the lights that follow it,
// from its value and the dimming and rheostat rules, then marks the texture
// for redrawing. A light outside 0..53 changes nothing.
void UpdateLight(int light);

// Recomputes every brightness with the test switches applied, then marks
// the texture for redrawing.
void UpdateAllLights();
