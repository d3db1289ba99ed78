// The TACAN control head of each seat (seat 0 front, 1 rear), called by the
// custom-event dispatcher.
#pragma once

void TacanChannelTensDown(int seat);
void TacanChannelTensUp(int seat);
void TacanChannelUnitsDown(int seat);
void TacanChannelUnitsUp(int seat);
void TacanToggleBand(int seat);
void TacanVolumeDown(int seat);
void TacanVolumeUp(int seat);
void TacanModeDown(int seat);
void TacanModeUp(int seat);
