// The IFF/transponder panel's controls. Each action steps or toggles one
// field, clicks when it changed (the brightness knobs never click), runs
// its follow-ups (the transponder code while the master knob is not at
// emergency, the transponder state or the ident request for the pilot
// client while it runs, or a lamp's brightness) at every call, and writes the field's
// L:var. A momentary switch moves up one step on a press; released in its
// top position it springs back one step and clicks again. The code wheels
// turn octally.
#include "systems/cockpit/radios/iff_panel_actions.h"

#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/radios/iff_panel.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/clientdata/client_data_exchange.h"
#include "systems/core/registry/variable_registry.h"

namespace {

// Stands in for a sound slot where a control must stay silent; the four brightness actions pass
// it.
constexpr int kNoClick = -1;
constexpr int kReplyLight = 50;
constexpr int kRadTestLight = 51;
// The master knob's top position, as its actions step between 0 and 4. Finish holds back the
// transponder code while the knob is here.
constexpr std::int32_t kEmergency = 4;

// What Finish does between the click and the L:var write. CodeThenState belongs to the master
// knob, whose position decides both whether the code is sent and whether the panel replies.
enum class FollowUp { None, Code, CodeThenState, State, Ident, ReplyLight, RadTestLight };

// Works the state out afresh from the whole panel, so the caller must have stored its change
// first.
void ReportState() {
    if (PilotClientRunning(g_iffPanel)) WriteTransponderState(TransponderStateValue(g_iffPanel));
}

// The common end of every action. The new value must already be stored in g_iffPanel, because the
// follow-ups read the panel and not the field argument, which serves only the click test and the
// L:var.
void Finish(std::int32_t field, std::int32_t before, int slot, FollowUp followUp, lvar::Index variable) {
    // A control pressed against its stop is silent, yet the follow-up and the L:var write below
    // still run.
    if (field != before && slot != kNoClick) PlayControlSound(slot);
    switch (followUp) {
        case FollowUp::Code:
        case FollowUp::CodeThenState:
            // Tested against the new knob position: turning from 4 to 3 sends the code again,
            // turning from 3 to 4 does not. The state report that follows does not depend on this
            // test.
            if (g_iffPanel.masterKnob != kEmergency) SendTransponderCode(g_iffPanel);
            if (followUp == FollowUp::CodeThenState) ReportState();
            break;
        case FollowUp::State:
            ReportState();
            break;
        case FollowUp::Ident:
            // The release runs through here too, but by then the switch has sprung from 1 back to
            // 0, so IdentRequested is false and one push gives one request.
            if (PilotClientRunning(g_iffPanel) && IdentRequested(g_iffPanel)) WriteIdentRequest();
            break;
        case FollowUp::ReplyLight:
            UpdateLight(kReplyLight);
            break;
        case FollowUp::RadTestLight:
            UpdateLight(kRadTestLight);
            break;
        case FollowUp::None:
            break;
    }
    WriteLVar(variable, field);
}

// Moves a field by one step within low to high, both included. The bound is tested before the step
// is added, so the range holds for steps of one, the size every caller here uses.
void Step(std::int32_t& field, std::int32_t step, std::int32_t low, std::int32_t high, int slot,
          FollowUp followUp, lvar::Index variable) {
    const std::int32_t before = field;
    if ((step < 0 && field > low) || (step > 0 && field < high)) field += step;
    Finish(field, before, slot, followUp, variable);
}

// Only the top position is sprung. With a top of 2, a press at 0 gives 1 and the release leaves it
// there; a press at 1 gives 2 and the release returns it to 1.
void Momentary(std::int32_t& field, std::int32_t top, bool release, int slot, FollowUp followUp,
               lvar::Index variable) {
    const std::int32_t before = field;
    // The two conditions exclude each other through the release flag, so one call never moves the
    // switch up and back.
    if (!release && field < top) ++field;
    if (release && field == top) --field;
    Finish(field, before, slot, followUp, variable);
}

// The digit at `place` (1, 10, 100, 1000) of a code, turned octally.
void TurnDigit(std::int32_t& code, std::int32_t place, std::int32_t step, int slot, FollowUp followUp,
               lvar::Index variable) {
    const std::int32_t before = code;
    // Dividing by the place and taking the remainder by ten isolates one decimal digit: 1200 at
    // place 100 gives 12, then 2.
    const std::int32_t digit = code / place % 10;
    // The 8 added keeps the remainder from going negative when 0 is turned down: (0 - 1 + 8) % 8
    // is 7. Only the digit's difference is added, so no carry reaches its neighbours: 1700 with
    // the hundreds turned up becomes 1000, not 1800 or 2000.
    code += ((digit + step + 8) % 8 - digit) * place;
    Finish(code, before, slot, followUp, variable);
}

IffPanelState& Panel() { return g_iffPanel; }

}  // namespace

// Four positions, 0 to 3. Turning it clicks and updates the L:var but sends nothing on.
void IffM4CodeKnobDec() { Step(Panel().m4CodeKnob, -1, 0, 3, 17, FollowUp::None, lvar::IFF_M4CODE_KN); }
void IffM4CodeKnobInc() { Step(Panel().m4CodeKnob, 1, 0, 3, 17, FollowUp::None, lvar::IFF_M4CODE_KN); }
void IffM4ReplyBrtDec() {
    Step(Panel().m4ReplyBrightness, -1, 0, 100, kNoClick, FollowUp::ReplyLight, lvar::IFF_M4REPLY_BRT);
}
void IffM4ReplyBrtInc() {
    Step(Panel().m4ReplyBrightness, 1, 0, 100, kNoClick, FollowUp::ReplyLight, lvar::IFF_M4REPLY_BRT);
}
void IffRadTestBrtDec() {
    Step(Panel().radTestBrightness, -1, 0, 100, kNoClick, FollowUp::RadTestLight, lvar::IFF_RADTEST_BRT);
}
void IffRadTestBrtInc() {
    Step(Panel().radTestBrightness, 1, 0, 100, kNoClick, FollowUp::RadTestLight, lvar::IFF_RADTEST_BRT);
}
// Going from 2 to 1 ends replying, since TransponderStateValue needs a knob above 1.
void IffMasterKnobDec() {
    Step(Panel().masterKnob, -1, 0, 4, 18, FollowUp::CodeThenState, lvar::IFF_MASTER_KN);
}
void IffMasterKnobInc() {
    Step(Panel().masterKnob, 1, 0, 4, 18, FollowUp::CodeThenState, lvar::IFF_MASTER_KN);
}
// Three positions around a centre of 0. Unlike the mode switches, neither end springs back.
void IffM4MonSwitchInc() { Step(Panel().m4MonitorSwitch, 1, -1, 1, 19, FollowUp::None, lvar::IFF_M4MON_SW); }
void IffM4MonSwitchDec() { Step(Panel().m4MonitorSwitch, -1, -1, 1, 19, FollowUp::None, lvar::IFF_M4MON_SW); }
void IffMode1SwitchInc(bool release) {
    Momentary(Panel().mode1Switch, 2, release, 20, FollowUp::None, lvar::IFF_M1_SW);
}
void IffMode1SwitchDec() { Step(Panel().mode1Switch, -1, 0, 2, 20, FollowUp::None, lvar::IFF_M1_SW); }
void IffMode2SwitchInc(bool release) {
    Momentary(Panel().mode2Switch, 2, release, 21, FollowUp::None, lvar::IFF_M2_SW);
}
void IffMode2SwitchDec() { Step(Panel().mode2Switch, -1, 0, 2, 21, FollowUp::None, lvar::IFF_M2_SW); }
// Position 2 is held only during the press. TransponderStateValue wants exactly 1, so a press from
// 1 reports standby and the release reports the state again with the switch back at 1.
void IffMode3ASwitchInc(bool release) {
    Momentary(Panel().mode3ASwitch, 2, release, 22, FollowUp::State, lvar::IFF_M3A_SW);
}
void IffMode3ASwitchDec() { Step(Panel().mode3ASwitch, -1, 0, 2, 22, FollowUp::State, lvar::IFF_M3A_SW); }
void IffModeCSwitchInc(bool release) {
    Momentary(Panel().modeCSwitch, 2, release, 23, FollowUp::State, lvar::IFF_MC_SW);
}
void IffModeCSwitchDec() { Step(Panel().modeCSwitch, -1, 0, 2, 23, FollowUp::State, lvar::IFF_MC_SW); }
void IffRadTestSwitchInc(bool release) {
    Momentary(Panel().radTestSwitch, 1, release, 24, FollowUp::None, lvar::IFF_RADTEST_SW);
}
// Reaches the lower position, -1, which stays put: the spring in Momentary acts only at the top,
// 1.
void IffRadTestSwitchDec() {
    Step(Panel().radTestSwitch, -1, -1, 1, 24, FollowUp::None, lvar::IFF_RADTEST_SW);
}
// Any value other than 0 turns to 0, so the field changes at each call and the click is always
// heard.
void IffMode4SwitchToggle() {
    std::int32_t& mode4 = Panel().mode4Switch;
    const std::int32_t before = mode4;
    mode4 = mode4 != 0 ? 0 : 1;
    Finish(mode4, before, 25, FollowUp::None, lvar::IFF_M4_SW);
}
// The mode 1 wheels have no follow-up: their code goes to the L:var only, while the mode 3 wheels
// below also send theirs to the simulator.
void IffMode1CodeTensDec() { TurnDigit(Panel().mode1Code, 10, -1, 26, FollowUp::None, lvar::IFF_M1CODE); }
void IffMode1CodeTensInc() { TurnDigit(Panel().mode1Code, 10, 1, 26, FollowUp::None, lvar::IFF_M1CODE); }
void IffMode1CodeUnitsDec() { TurnDigit(Panel().mode1Code, 1, -1, 27, FollowUp::None, lvar::IFF_M1CODE); }
void IffMode1CodeUnitsInc() { TurnDigit(Panel().mode1Code, 1, 1, 27, FollowUp::None, lvar::IFF_M1CODE); }
// The new code is stored before it is sent, so turning 1200 down here sends 0x0200.
void IffMode3CodeThousandsDec() {
    TurnDigit(Panel().mode3Code, 1000, -1, 28, FollowUp::Code, lvar::IFF_M3CODE);
}
void IffMode3CodeThousandsInc() {
    TurnDigit(Panel().mode3Code, 1000, 1, 28, FollowUp::Code, lvar::IFF_M3CODE);
}
void IffMode3CodeHundredsDec() {
    TurnDigit(Panel().mode3Code, 100, -1, 29, FollowUp::Code, lvar::IFF_M3CODE);
}
void IffMode3CodeHundredsInc() { TurnDigit(Panel().mode3Code, 100, 1, 29, FollowUp::Code, lvar::IFF_M3CODE); }
void IffMode3CodeTensDec() { TurnDigit(Panel().mode3Code, 10, -1, 30, FollowUp::Code, lvar::IFF_M3CODE); }
void IffMode3CodeTensInc() { TurnDigit(Panel().mode3Code, 10, 1, 30, FollowUp::Code, lvar::IFF_M3CODE); }
void IffMode3CodeUnitsDec() { TurnDigit(Panel().mode3Code, 1, -1, 31, FollowUp::Code, lvar::IFF_M3CODE); }
void IffMode3CodeUnitsInc() { TurnDigit(Panel().mode3Code, 1, 1, 31, FollowUp::Code, lvar::IFF_M3CODE); }
void IffIdentSwitchInc(bool release) {
    Momentary(Panel().identSwitch, 1, release, 32, FollowUp::Ident, lvar::IFF_IP_SW);
}
// Moving down has no follow-up, so the ident request can only come from the upward press.
void IffIdentSwitchDec() { Step(Panel().identSwitch, -1, -1, 1, 32, FollowUp::None, lvar::IFF_IP_SW); }
