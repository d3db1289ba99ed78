// The custom events that the dispatcher handles itself, beyond the inline
// rules on one L:var: the engine flags, the latches read by CustomInput,
// the altimeter settings, the gear keys and the few switches whose state
// lives in other records.
#pragma once

namespace custom_event {

// Engine 1 (side 0) or engine 2 (side 1): in the air a click toggles the
// flag; on the ground a second click within 1 s of the arming one does.
void EngineFlagClick(int side);

void OneShotButton5();
void OneShotButton6();
void OneShotButton10();
void ToggleButton9();
// Latches its input and silences a sounding gear warning tone.
void GearWarningSilence();

// The simulator's gear events; the key-event hook then moves the cockpit's levers.
void EmergencyGearHandle();
void GearLever();

// The altimeter setting of a seat one hundredth of an inch of mercury down
// or up, to the cockpit and to the simulator.
void AltimeterSettingDown(int seat);
void AltimeterSettingUp(int seat);

void MagneticCompassLight();
// The NAV transfer switch also hands the TACAN to the other seat.
void NavTransferSwitch();
// The rear cockpit's COM/NAV override of the UHF radio, the NAV receiver and the TACAN.
void ComNavOverrideSwitch();
void ClearComNavOverride();

void ClockOffsetDown(int seat);
void ClockOffsetUp(int seat);
void UhfChannelCardToggle(int seat);
// Held from the press until the release.
void TacanTestButton(int seat, bool release);

}  // namespace custom_event
