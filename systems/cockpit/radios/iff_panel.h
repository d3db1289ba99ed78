// The IFF/transponder panel.
#pragma once

#include "systems/cockpit/radios/radio_records.h"

// Once, from the first cockpit chain.
void LoadIffSettings(IffPanelState& panel);
// Key event 65715 with the mode 3/A code's four digits packed four bits
// each: 1200 gives 0x1200.
void SendTransponderCode(const IffPanelState& panel);
