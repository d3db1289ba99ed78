// The simulator's all-lights toggle (client event 42): every cockpit light
// knob to half, or all of them off again.
#include "systems/cockpit/lighting/lighting_records.h"
#include "systems/core/dispatch_steps.h"
#include "systems/core/variable_registry.h"

namespace {

constexpr float kOverrideLevel = 50.0f;

// The knobs' L:vars, in the knobs' order.
constexpr lvar::Index kKnobVariables[kLightKnobs] = {
    lvar::CONS_LTS_KN,   lvar::INST_LTS_KN,   lvar::FLOOD_LTS_KN,
    lvar::CONS_LTS_KN_R, lvar::INST_LTS_KN_R, lvar::FLOOD_LTS_KN_R,
};

}  // namespace

void ToggleAllCockpitLights() {
    LightingState& lighting = g_lighting;
    lighting.allLightsOverride = lighting.allLightsOverride != 0 ? 0 : 1;
    const float level = lighting.allLightsOverride != 0 ? kOverrideLevel : 0.0f;
    for (float& knob : lighting.knobs) knob = level;
    for (int k = 0; k < kLightKnobs; ++k) WriteLVar(kKnobVariables[k], lighting.knobs[k]);
}
