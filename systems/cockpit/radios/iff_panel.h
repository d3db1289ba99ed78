// The IFF/transponder panel.
#pragma once

#include <cstdint>

#include "systems/cockpit/radios/radio_records.h"

// Once, from the first cockpit chain.
void LoadIffSettings(IffPanelState& panel);
// Key event 65715 with the mode 3/A code's four digits packed four bits
// each: 1200 gives 0x1200.
void SendTransponderCode(const IffPanelState& panel);

// The transponder state the pilot client is told: 0 (replying) with modes
// 3/A and C both at 1, the master knob above standby and the panel
// powered; otherwise 1.
constexpr std::uint8_t kTransponderReplying = 0;
constexpr std::uint8_t kTransponderStandby = 1;
std::uint8_t TransponderStateValue(const IffPanelState& panel);
// Both of the pilot client's flags are set: it runs and takes the reports.
inline bool PilotClientRunning(const IffPanelState& panel) {
    return panel.pilotClientFlag0 != 0 && panel.pilotClientFlag1 != 0;
}
// The ident request's condition: replying as above with the ident switch at 1 too.
bool IdentRequested(const IffPanelState& panel);
