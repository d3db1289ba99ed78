// The switches, buttons and knobs of the flight instruments, called by the
// custom-event dispatcher: by seat (0 front, 1 rear), by the release flag
// of the click for momentary buttons, or without argument.
#pragma once

void CompassSwitchUp(bool release);
void CompassSwitchDown(bool release);
void AdiFastErectButton(bool release);
void SteerModeToggle(int seat);
void NavModeSelectorUp(int seat);
void NavModeSelectorDown(int seat);
void AdiPitchTrimUp(int seat);
void AdiPitchTrimDown(int seat);
void HsiCourseUp(int seat);
void HsiCourseDown(int seat);
void HsiHeadingUp(int seat);
void HsiHeadingDown(int seat);
void ClockTimerButton(int seat);
void FlightDirectorSwitchToggle();
void FlightDirectorGuardToggle();
