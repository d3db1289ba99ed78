// The NAV control panel of each seat (seat 0 front, 1 rear) and the front
// cockpit's NAV transfer switch, called by the custom-event dispatcher.
#pragma once

void NavAudioVolumeDown(int seat);
void NavAudioVolumeUp(int seat);
void MarkerVolumeDown(int seat);
void MarkerVolumeUp(int seat);
void NavFreqMhzDown(int seat);
void NavFreqMhzUp(int seat);
void NavFreqKhzDown(int seat);
void NavFreqKhzUp(int seat);
void NavMarkerTestToggle(int seat, bool release);
void NavTransferToggle();
