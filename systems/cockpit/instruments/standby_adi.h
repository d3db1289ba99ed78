// The standby attitude indicator of each seat.
#pragma once

#include "systems/cockpit/instruments/instrument_records.h"

// Per frame, for the front record, then the rear one; now in simulation seconds.
void UpdateStandbyAdi(StandbyAdiState& adi, double now);
