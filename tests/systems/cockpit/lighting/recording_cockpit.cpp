/*
 * Stands in for the cockpit around the lighting code: L:var writes and click sounds are appended
 * to one shared recording, and simulation variables are answered from a map the test fills.
 */
#include "tests/systems/cockpit/lighting/recording_cockpit.h"

#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/lighting/lighting_records.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/registry/variable_registry.h"

namespace lighting_test {

Recording g_recording;

void ResetCockpit() {
    // Captured once, on the first call, so that call must come before anything alters the table.
    static const LightTable initial = g_lightTable;
    g_lightTable = initial;
    g_lighting = LightingState{};
    g_iffPanel = IffPanelState{};
    for (int i = 0; i < kLightRenderIndexes; ++i) {
        g_lightRedraw.created[i] = 0;
        g_lightRedraw.counter[i] = 0;
    }
    g_recording = Recording{};
}

}  // namespace lighting_test

using lighting_test::g_recording;

void WriteLVar(lvar::Index index, double value) { g_recording.writes.emplace_back(index, value); }

// The unit is ignored, and a variable the test has not set reads as 0.
double ReadAVar(avar::Index variable, unit::Index, std::int32_t arrayIndex) {
    const auto it = g_recording.simVars.find({variable, arrayIndex});
    return it != g_recording.simVars.end() ? it->second : 0.0;
}

void PlayControlSound(int slot) { g_recording.clicks.push_back(slot); }
