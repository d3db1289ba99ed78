// The parts of the caution panel, in the order RunCautionPanel runs them
// after the engine gauges and the low-fuel timers.
#pragma once

// The right-side and quantity gauges once more without their buses, on the
// battery while the oxygen gauge test switch is held and there is no AC.
void WriteBatteryTestGauges();
// The fuel panel's boost-pump and crossfeed lights (rear seat).
void WriteFuelPanelLights();
// The caution lights' brightness of both seats.
void SetCautionBrightness();
// The master caution: latched by a new caution, cleared by its reset button.
void RunMasterCaution(double dt);
// The ten caution lights of each seat, then the four fire lights.
void WriteCautionLights();
void WriteFireLights();
