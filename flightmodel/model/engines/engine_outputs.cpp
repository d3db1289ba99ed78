// What the engine model shows outside: the afterburner flames of the visual
// model, the afterburner stage for the sound and the throttle animations.
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {

constexpr int kFlameDefinition[2] = {285, 286};  // FOLDING WING LEFT / RIGHT PERCENT
constexpr int kThrottleAnimation[2] = {kLVarThrottleLeft, kLVarThrottleRight};

// 0 while the afterburner is out, then one of five stages as it grows; the
// left engine's are odd, the right engine's even.
double AfterburnerStage(double fraction, int engine) {
    if (fraction <= 0.01) return 0.0;
    const double bounds[4] = {0.125, 0.375, 0.625, 0.875};
    int stage = 4;
    for (int k = 0; k < 4; ++k)
        if (fraction <= bounds[k]) {
            stage = k;
            break;
        }
    return 2.0 * stage + 1.0 + engine;
}

// 10..90 up to the detent and 90..110 beyond it; 0 with the run switch in OFF.
double ThrottleAnimation(const EngineState& e) {
    const double lever = e.powerLever;
    const double animation = Clamp(
        InterpolateLinear(lever, 0.0, 0.85, 10.0, 90.0) + InterpolateLinear(lever, 0.85, 1.0, 0.0, 20.0),
        10.0, 110.0);
    return e.runFlag > 0.0 ? animation : 0.0;
}

}  // namespace

void WriteEngineOutputs() {
    for (int i = 0; i < 2; ++i)
        CallSetSimVarsSC(kFlameDefinition[i],
                         InterpolateLinear(g_engines[i].afterburnerFraction, 0.05, 0.95, 0.0, 100.0));
    for (int i = 0; i < 2; ++i)
        g_engines[i].afterburnerStage = AfterburnerStage(g_engines[i].afterburnerFraction, i);
    for (int i = 0; i < 2; ++i) CallSetLVarValueSys(kThrottleAnimation[i], ThrottleAnimation(g_engines[i]));
}
