// The IFF/transponder panel's load: the ready-to-fly switch positions, the
// panel's L:vars, the radiation-test lamp's brightness and the transponder
// code handed to the simulator; the transponder state and ident request
// the pilot client is told.
#include "systems/cockpit/radios/iff_panel.h"

#include "platform/gauge.h"
#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/radios/bcd.h"
#include "systems/core/config/general_file.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr std::uint32_t kTransponderSet = 65715;
constexpr int kRadTestLight = 51;

}  // namespace

void SendTransponderCode(const IffPanelState& panel) {
    gauge::trigger_key_event(kTransponderSet, ToBcd(static_cast<std::uint32_t>(panel.mode3Code)));
}

namespace {

bool Replying(const IffPanelState& panel, std::int32_t switches) {
    return switches == 1 && panel.masterKnob > 1 && panel.supplyPower != 0.0;
}

}  // namespace

std::uint8_t TransponderStateValue(const IffPanelState& panel) {
    return Replying(panel, panel.mode3ASwitch & panel.modeCSwitch) ? kTransponderReplying : kTransponderStandby;
}

bool IdentRequested(const IffPanelState& panel) {
    return Replying(panel, panel.mode3ASwitch & panel.modeCSwitch & panel.identSwitch);
}

void LoadIffSettings(IffPanelState& panel) {
    if (ReadGeneralFile().readyToFly != 0) {
        panel.masterKnob = 3;
        panel.mode1Switch = panel.mode2Switch = panel.mode3ASwitch = panel.modeCSwitch = 1;
    }
    WriteLVar(lvar::IFF_MASTER_KN, panel.masterKnob);
    WriteLVar(lvar::IFF_RADTEST_BRT, panel.radTestBrightness);
    WriteLVar(lvar::IFF_M1_SW, panel.mode1Switch);
    WriteLVar(lvar::IFF_M2_SW, panel.mode2Switch);
    WriteLVar(lvar::IFF_M3A_SW, panel.mode3ASwitch);
    WriteLVar(lvar::IFF_MC_SW, panel.modeCSwitch);
    WriteLVar(lvar::IFF_M1CODE, panel.mode1Code);
    WriteLVar(lvar::IFF_M3CODE, panel.mode3Code);
    UpdateLight(kRadTestLight);
    SendTransponderCode(panel);
}
