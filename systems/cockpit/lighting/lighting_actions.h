// The light switches and knobs of both cockpits, called by the custom-event
// dispatcher. Each writes its named variable after the change, also when a
// limit held the value.
#pragma once

void WarnBrightToggleFront();
void WarnBrightToggleRear();
// Momentary: pressed (release false) holds the test, released ends it.
void WarnTestButtonFront(bool release);
void WarnTestButtonRear(bool release);

void IndexLightsFrontInc();
void IndexLightsFrontDec();
void IndexLightsRearInc();
void IndexLightsRearDec();

void ConsoleLightsFrontInc();
void ConsoleLightsFrontDec();
void ConsoleLightsRearInc();
void ConsoleLightsRearDec();
void InstrumentLightsFrontInc();
void InstrumentLightsFrontDec();
void InstrumentLightsRearInc();
void InstrumentLightsRearDec();
void FloodLightsFrontInc();
void FloodLightsFrontDec();
void FloodLightsRearInc();
void FloodLightsRearDec();
