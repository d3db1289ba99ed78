// The standby attitude indicator of each seat.
#pragma once

#include "systems/cockpit/instruments/instrument_records.h"

// Per frame, for the front record, then the rear one; now in simulation seconds.
void UpdateStandbyAdi(StandbyAdiState& adi, double now);
// The caging knob of a seat's indicator (0 front, 1 rear), called by the
// custom-event dispatcher.
void StandbyAdiCageToggle(int seat);
