#include "systems/cockpit/instruments/instrument_controls.h"

// The controls move the instruments once they are in place.
void CompassSwitchUp(bool) {}
void CompassSwitchDown(bool) {}
void AdiFastErectButton(bool) {}
void SteerModeToggle(int) {}
void NavModeSelectorUp(int) {}
void NavModeSelectorDown(int) {}
void AdiPitchTrimUp(int) {}
void AdiPitchTrimDown(int) {}
void HsiCourseUp(int) {}
void HsiCourseDown(int) {}
void HsiHeadingUp(int) {}
void HsiHeadingDown(int) {}
void ClockTimerButton(int) {}
void FlightDirectorSwitchToggle() {}
void FlightDirectorGuardToggle() {}
