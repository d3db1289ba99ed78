// The power levers: each throttle's travel, 0..85 % up to the afterburner
// detent and 85..100 % beyond it, becomes a lever of 0..0.84 and
// 0.84..1.0. The engine-control select makes both engines follow one
// throttle; a run switch in OFF holds its engine's lever at 0.
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {

constexpr int kThrottleDefinition[2] = {263, 264};  // GENERAL ENG THROTTLE LEVER POSITION:1, :2

// An unbound throttle (-1) maps to 0.
double MapThrottle(double percent) {
    return InterpolateLinear(percent, 0.0, 85.0, 0.0, 0.84) +
           InterpolateLinear(percent, 85.0, 100.0, 0.0, 0.16);
}

}  // namespace

void SetPowerLevers() {
    const double t1 = CallGetThrottle(1);
    const double t2 = CallGetThrottle(2);
    const double select = CallGetSimVarValue('A', "ENGINE CONTROL SELECT", "mask");
    CallSetLVarValue("selector", "enum", select);
    double lever[2];
    if (select == 1.0) {
        lever[0] = lever[1] = MapThrottle(t1);
    } else if (select == 2.0) {
        lever[0] = lever[1] = MapThrottle(t2);
    } else {
        lever[0] = MapThrottle(t1);
        lever[1] = MapThrottle(t2);
    }
    for (int i = 0; i < 2; ++i) g_engines[i].powerLever = g_engines[i].runFlag == 0.0 ? 0.0 : lever[i];

    CallSetLVarValue("pl1_raw", "enum", t1);
    CallSetLVarValue("pl2_raw", "enum", t2);
    CallSetLVarValue("pl1", "enum", g_engines[0].powerLever);
    CallSetLVarValue("pl2", "enum", g_engines[1].powerLever);
    for (int i = 0; i < 2; ++i)
        CallSetVelAccSC(kThrottleDefinition[i], Clamp(g_engines[i].powerLever, 0.0, 1.0));
}
