#include "systems/cockpit/radios/tacan_panel.h"

// The control head's knobs tune the receiver once it is in place.
void TacanChannelTensDown(int) {}
void TacanChannelTensUp(int) {}
void TacanChannelUnitsDown(int) {}
void TacanChannelUnitsUp(int) {}
void TacanToggleBand(int) {}
void TacanVolumeDown(int) {}
void TacanVolumeUp(int) {}
void TacanModeDown(int) {}
void TacanModeUp(int) {}
