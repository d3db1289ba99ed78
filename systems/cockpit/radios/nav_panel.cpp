#include "systems/cockpit/radios/nav_panel.h"

// The panel's knobs and switches tune the receiver once it is in place.
void NavAudioVolumeDown(int) {}
void NavAudioVolumeUp(int) {}
void MarkerVolumeDown(int) {}
void MarkerVolumeUp(int) {}
void NavFreqMhzDown(int) {}
void NavFreqMhzUp(int) {}
void NavFreqKhzDown(int) {}
void NavFreqKhzUp(int) {}
void NavMarkerTestToggle(int, bool) {}
void NavTransferToggle() {}
