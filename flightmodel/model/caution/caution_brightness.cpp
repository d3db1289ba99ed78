// The caution lights' brightness of each seat: dimmed to 0.6 while its
// instrument lights are on and its warning lights are switched to dim with
// the right AC bus up, otherwise the DC bus's power.
#include "flightmodel/model/caution/caution_parts.h"
#include "flightmodel/model/caution/caution_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "interface/prx_data_block.h"

namespace {

constexpr double kDimmed = 0.6;

double Brightness(int instrumentLights, int warnBright) {
    const double* bus = g_prxData.busPower;
    const bool dimmed = CallGetLVarValue(instrumentLights) > 0.0 &&
                        Clamp(1.0 - CallGetLVarValue(warnBright), 0.0, 1.0) == 0.0 && bus[1] > 0.0;
    return dimmed ? kDimmed : bus[2];
}

}  // namespace

void SetCautionBrightness() {
    CautionPanelState& c = g_cautionPanel;
    c.cautionBrightnessFront = Brightness(kLVarInstrumentLights, kLVarWarnBright);
    c.cautionBrightnessRear = Brightness(kLVarInstrumentLightsRear, kLVarWarnBrightRear);
}
