/*
 * Turns switch, power and knob state into what the cockpit lights show, once per call of
 * SyncCockpitLights. The canopy lights go into the shared light table and mark it for redrawing
 * only when a value changes. The flood, console and instrument levels bypass that table and go
 * straight to cockpit variables, as the knob value when lit and 0 otherwise.
 */
#include "systems/cockpit/lighting/cockpit_lights.h"

#include "platform/text.h"
#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/lighting/lighting_records.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr int kFrontCanopyLight = 13;
constexpr int kRearCanopyLight = 33;

bool CanopyOpen() {
    return text::SaturateInt32(ReadAVar(avar::EXIT_OPEN, unit::Percent, 0)) != 0 ||
           text::SaturateInt32(ReadAVar(avar::EXIT_OPEN, unit::Percent, 1)) != 0;
}

// Without power the canopy lights keep whatever they showed.
void SyncCanopyLights() {
    const LightingState& lighting = g_lighting;
    if (lighting.canopyPowerA == 0.0 && lighting.canopyPowerB == 0.0) return;
    const bool open = CanopyOpen();
    // An open canopy lights both seats' lights, while each test switch lights only its own.
    const float front = open || lighting.testFront != 0 ? 1.0f : 0.0f;
    const float rear = open || lighting.testRear != 0 ? 1.0f : 0.0f;
    float* value = g_lightTable.values;
    if (value[kFrontCanopyLight] != front) {
        value[kFrontCanopyLight] = front;
        UpdateLight(kFrontCanopyLight);
    }
    if (value[kRearCanopyLight] != rear) {
        value[kRearCanopyLight] = rear;
        // Same result as UpdateLight would give this light: lit and dimmed is 1.0 * 0.5 = 0.5. A
        // dim switch moved alone changes no value, so it does not get here.
        g_lightTable.records[kRearCanopyLight].brightness = rear * (lighting.dimRear != 0 ? 0.5f : 1.0f);
        MarkLightsForRedraw();
    }
}

// Unpowered flood lights still show the knobs while the simulator's
// all-lights toggle holds them; power ends that override.
void SyncFloodLighting() {
    LightingState& lighting = g_lighting;
    bool lit = lighting.allLightsOverride != 0;
    if (lighting.floodPower != 0.0) {
        // Cleared for good, so a later power loss darkens the floods unless the override is set
        // again.
        lighting.allLightsOverride = 0;
        lit = true;
    }
    WriteLVar(lvar::ZR5FRONTFLOOD, lit ? lighting.knobs[kFloodFront] : 0.0);
    WriteLVar(lvar::ZR5REARFLOOD, lit ? lighting.knobs[kFloodRear] : 0.0);
}

void SyncConsoleAndInstrumentLighting() {
    const LightingState& lighting = g_lighting;
    const bool lit = lighting.consoleInstrumentPower != 0.0;
    WriteLVar(lvar::ZR5FRONTCONS, lit ? lighting.knobs[kConsoleFront] : 0.0);
    WriteLVar(lvar::ZR5REARCONS, lit ? lighting.knobs[kConsoleRear] : 0.0);
    WriteLVar(lvar::ZR5FRONTINST, lit ? lighting.knobs[kInstrumentFront] : 0.0);
    WriteLVar(lvar::ZR5REARINST, lit ? lighting.knobs[kInstrumentRear] : 0.0);
}

}  // namespace

// The six lighting levels are written every frame, changed or not.
void SyncCockpitLights() {
    SyncCanopyLights();
    SyncFloodLighting();
    SyncConsoleAndInstrumentLighting();
}
