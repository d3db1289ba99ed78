// The UHF radio of each seat.
#pragma once

#include "systems/cockpit/radios/radio_records.h"

// Per frame, for the front record, then the rear one; now in simulation seconds.
void UpdateUhfRadio(UhfRadioState& radio, double now);
