// The IFF/transponder panel.
#pragma once

#include "systems/cockpit/radios/radio_records.h"

// Once, from the first cockpit chain.
void LoadIffSettings(IffPanelState& panel);
