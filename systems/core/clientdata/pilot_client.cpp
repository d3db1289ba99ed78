// The outside pilot client's "SquawkBox Data": its bytes 0 and 1 say that
// it runs; while both are set, the transponder state goes to byte 17 when
// the pilot client starts, when the IFF panel gains or loses power and
// when its switches change, and the ident request to byte 19.
#include "systems/cockpit/radios/iff_panel.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/core/clientdata/client_data_exchange.h"
#include "systems/core/connection/simconnect_ids.h"
#include "systems/core/lifecycle/lifecycle_records.h"

namespace {

void WriteSquawkByte(std::uint32_t definition, std::uint8_t value) {
    simconnect::SetClientData(g_lifeCycle.simConnect, scid::kAreaSquawkBox, definition, 0, 0, 1, &value);
}

}  // namespace

void WriteTransponderState(std::uint8_t state) { WriteSquawkByte(scid::kClientDefTransponder, state); }

void WriteIdentRequest() { WriteSquawkByte(scid::kClientDefIdent, 1); }

void OnPilotClientFlag0(const std::uint8_t* byte0) { g_iffPanel.pilotClientFlag0 = *byte0 != 0 ? 1 : 0; }

void OnPilotClientFlag1(const std::uint8_t* byte1) {
    g_iffPanel.pilotClientFlag1 = *byte1 != 0 ? 1 : 0;
    if (g_iffPanel.pilotClientFlag1 != 0) WriteTransponderState(TransponderStateValue(g_iffPanel));
}

void ReportTransponderState() {
    IffPanelState& panel = g_iffPanel;
    if (panel.supplyPower != 0.0 && panel.transponderReported == 0) {
        panel.transponderReported = 1;
        if (PilotClientRunning(g_iffPanel)) WriteTransponderState(TransponderStateValue(panel));
    } else if (panel.supplyPower == 0.0 && panel.transponderReported == 1) {
        panel.transponderReported = 0;
        if (PilotClientRunning(g_iffPanel)) WriteTransponderState(kTransponderStandby);
    }
}
