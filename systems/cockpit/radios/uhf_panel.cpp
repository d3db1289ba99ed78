#include "systems/cockpit/radios/uhf_panel.h"

// The panel's knobs and switches move the radio once it is in place.
void UhfFreqHundredsDown(int) {}
void UhfFreqHundredsUp(int) {}
void UhfFreqTensDown(int) {}
void UhfFreqTensUp(int) {}
void UhfFreqUnitsDown(int) {}
void UhfFreqUnitsUp(int) {}
void UhfFreqTenthsDown(int) {}
void UhfFreqTenthsUp(int) {}
void UhfFreqStepDown(int) {}
void UhfFreqStepUp(int) {}
void UhfChannelDown(int) {}
void UhfChannelUp(int) {}
void UhfFunctionDown(int) {}
void UhfFunctionUp(int) {}
void UhfModeDown(int) {}
void UhfModeUp(int) {}
void UhfVolumeDown(int) {}
void UhfVolumeUp(int) {}
void UhfSquelchToggle(int) {}
void UhfPresetStore(int) {}
void ComTransferToggle() {}
