// The master caution of both seats: a caution that comes up (the count of
// lit cautions rises) lights it and latches it; the reset button, the count
// falling to none, or the window 7.0 to 7.5 s after the flight started
// (which clears what the start-up conditions latched) put it out. Unlatched
// it shows the warning test. Without AC power or the DC bus it is dark.
#include "flightmodel/model/caution/caution_parts.h"
#include "flightmodel/model/caution/caution_records.h"
#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "interface/prx_data_block.h"
#include "interface/sentinels.h"

namespace {

constexpr int kFrontLight = 10, kRearLight = 30;
constexpr int kResetButton = 9;  // CustomInput: the reset button's latch, cleared when read

void Lights(double front, double rear) {
    CallSetLightValue(kFrontLight, static_cast<float>(front));
    CallSetLightValue(kRearLight, static_cast<float>(rear));
}

}  // namespace

void RunMasterCaution(double dt) {
    CautionPanelState& c = g_cautionPanel;
    const SimState& s = g_simState;
    double count = 0.0;
    for (double term : c.cautionTerms) count += term;
    const double change = count - c.previousCautionCount;
    c.previousCautionCount = count;
    CallSetLVarValue("caution_count_dot", "enum", change);

    const double reset = CallCustomInput(kResetButton, sentinel::kCustomInputReadOnly);
    CallSetLVarValue("CM_MCAUTION", "enum", reset);
    CallSetLVarValue("wca_latched", "enum", c.masterCautionLatched);
    c.masterCautionTimer = Clamp(c.masterCautionTimer + dt, 0.0, 8.0);

    if (g_electrical.acPowerAvailable <= 0.0 && g_prxData.busPower[2] <= 0.0) {
        Lights(0.0, 0.0);
    } else {
        const double front = c.cautionBrightnessFront;
        const double rear = c.cautionBrightnessRear;
        if (change > 0.0 && c.masterCautionLatched == 0.0) {
            Lights(front, rear);
            CallSetLVarValue("CAUTION_M", "enum", 1.0);
            c.masterCautionLatched = 1.0;
        }
        const bool startWindow = c.masterCautionTimer > 7.0 && c.masterCautionTimer < 7.5;
        if (reset > 0.0 || startWindow || (change < 0.0 && count == 0.0)) {
            Lights(s.warnTestFront * front, s.warnTestRear * rear);
            CallSetLVarValue("CAUTION_M", "enum", 0.0);
            c.masterCautionLatched = 0.0;
        } else if (c.masterCautionLatched == 0.0) {
            Lights(s.warnTestFront * front, s.warnTestRear * rear);
        }
    }
    CallSetLVarValue("warning_test_sw", "enum", s.warnTestFront);
}
