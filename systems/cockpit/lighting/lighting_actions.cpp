#include "systems/cockpit/lighting/lighting_actions.h"

#include <cstdint>

#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/lighting/lighting_records.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr float kKnobStep = 5.0f;
constexpr float kKnobMax = 100.0f;

// A knob steps only while it is inside its range.
void StepWithinRange(float& knob, bool up) {
    if (up && knob < kKnobMax) knob += kKnobStep;
    if (!up && knob > 0.0f) knob -= kKnobStep;
}

void ToggleDim(std::uint8_t& dim, lvar::Index variable, int slot) {
    dim = dim != 0 ? 0 : 1;
    UpdateAllLights();
    WriteLVar(variable, dim);
    PlayControlSound(slot);
}

// The click slot is the pressed slot plus the release flag.
void HoldTest(std::uint8_t& test, bool release, lvar::Index variable, int pressedSlot) {
    test = release ? 0 : 1;
    UpdateAllLights();
    WriteLVar(variable, test);
    PlayControlSound(pressedSlot + (release ? 1 : 0));
}

// The front rheostat lights both AOA indexers (the rear one copies the
// front's values), the rear rheostat only the rear one.
void RecomputeIndexers(bool front) {
    if (front)
        for (int light = 17; light <= 19; ++light) UpdateLight(light);
    for (int light = 37; light <= 39; ++light) UpdateLight(light);
}

void StepIndexLights(int seat, bool up) {
    float& rheostat = g_lighting.indexLights[seat];
    StepWithinRange(rheostat, up);
    RecomputeIndexers(seat == 0);
    WriteLVar(seat == 0 ? lvar::INDEX_LTS_KN : lvar::INDEX_LTS_KN_R, rheostat);
}

// The console, instrument and flood knobs change no light of the table; the
// cockpit lights publish them in the next frame.
void StepKnob(LightKnob knob, bool up) {
    float& position = g_lighting.knobs[knob];
    StepWithinRange(position, up);
    WriteLVar(kLightKnobVariables[knob], position);
}

}  // namespace

void WarnBrightToggleFront() { ToggleDim(g_lighting.dimFront, lvar::WARN_BRT, 33); }
void WarnBrightToggleRear() { ToggleDim(g_lighting.dimRear, lvar::WARN_BRT_R, 113); }
void WarnTestButtonFront(bool release) { HoldTest(g_lighting.testFront, release, lvar::WARN_TEST, 34); }
void WarnTestButtonRear(bool release) { HoldTest(g_lighting.testRear, release, lvar::WARN_TEST_R, 114); }

void IndexLightsFrontInc() { StepIndexLights(0, true); }
void IndexLightsFrontDec() { StepIndexLights(0, false); }
void IndexLightsRearInc() { StepIndexLights(1, true); }
void IndexLightsRearDec() { StepIndexLights(1, false); }

void ConsoleLightsFrontInc() { StepKnob(kConsoleFront, true); }
void ConsoleLightsFrontDec() { StepKnob(kConsoleFront, false); }
void ConsoleLightsRearInc() { StepKnob(kConsoleRear, true); }
void ConsoleLightsRearDec() { StepKnob(kConsoleRear, false); }
void InstrumentLightsFrontInc() { StepKnob(kInstrumentFront, true); }
void InstrumentLightsFrontDec() { StepKnob(kInstrumentFront, false); }
void InstrumentLightsRearInc() { StepKnob(kInstrumentRear, true); }
void InstrumentLightsRearDec() { StepKnob(kInstrumentRear, false); }
void FloodLightsFrontInc() { StepKnob(kFloodFront, true); }
void FloodLightsFrontDec() { StepKnob(kFloodFront, false); }
void FloodLightsRearInc() { StepKnob(kFloodRear, true); }
void FloodLightsRearDec() { StepKnob(kFloodRear, false); }
