// The simulator's all-lights toggle (client event 42): every cockpit light
// knob to half, or all of them off again.
#include "systems/cockpit/lighting/lighting_records.h"
#include "systems/core/connection/dispatch_steps.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr float kOverrideLevel = 50.0f;

}  // namespace

// The toggle keeps its own state: the override that lets unpowered flood
// lights show the knobs ends with flood power, and the toggle must still
// switch the knobs off again.
void ToggleAllCockpitLights() {
    LightingState& lighting = g_lighting;
    lighting.allLightsOn = lighting.allLightsOn != 0 ? 0 : 1;
    lighting.allLightsOverride = lighting.allLightsOn;
    const float level = lighting.allLightsOn != 0 ? kOverrideLevel : 0.0f;
    for (float& knob : lighting.knobs) knob = level;
    for (int k = 0; k < kLightKnobs; ++k) WriteLVar(kLightKnobVariables[k], lighting.knobs[k]);
}
