// The UHF radio panel of each seat (seat 0 front, 1 rear) and the front
// cockpit's COM transfer switch, called by the custom-event dispatcher.
#pragma once

void UhfFreqHundredsDown(int seat);
void UhfFreqHundredsUp(int seat);
void UhfFreqTensDown(int seat);
void UhfFreqTensUp(int seat);
void UhfFreqUnitsDown(int seat);
void UhfFreqUnitsUp(int seat);
void UhfFreqTenthsDown(int seat);
void UhfFreqTenthsUp(int seat);
void UhfFreqStepDown(int seat);
void UhfFreqStepUp(int seat);
void UhfChannelDown(int seat);
void UhfChannelUp(int seat);
void UhfFunctionDown(int seat);
void UhfFunctionUp(int seat);
void UhfModeDown(int seat);
void UhfModeUp(int seat);
void UhfVolumeDown(int seat);
void UhfVolumeUp(int seat);
void UhfSquelchToggle(int seat);
void UhfPresetStore(int seat);
void ComTransferToggle();
