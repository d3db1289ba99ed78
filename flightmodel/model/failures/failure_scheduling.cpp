// One system's schedule. Mode 0 fails it when its per-second draw passes
// its thresholds; mode 1 when the counted time exceeds the failure time;
// any other mode at a moment drawn once between 0 and the failure time.
// Changing the mode restarts the count. A system that failed is no longer
// scheduled once its damage effects are in.
#include <cmath>
#include <cstdint>

#include "flightmodel/model/failures/failure_parts.h"
#include "flightmodel/model/failures/failure_records.h"
#include "platform/crt.h"
#include "platform/text.h"

namespace {

bool StillScheduled(int slot) {
    if (slot != kPrxPw) return g_failureSchedule[slot].applied == 0.0;
    const FailureEffects& fx = g_failureEffects;
    return g_failureSchedule[kPrxPw].applied == 0.0 && fx.leftEngineDamage == 0.0 &&
           fx.rightEngineDamage == 0.0 && fx.leftNozzleFailed == 0.0 && fx.rightNozzleFailed == 0.0;
}

// The damage level setting: 0 at random with even odds, 1 low, anything else high.
double LevelFromSetting(double setting) {
    if (setting == 0.0) return crt::rand() % 2 == 0 ? 1.0 : 2.0;
    return setting == 1.0 ? 1.0 : 2.0;
}

// A failure at a level; the engines' level picks their failure tree.
void Fail(int slot, double level, bool rareCoins) {
    if (slot == kPrxPw)
        RunEngineTree(level == 1.0 ? 1 : 2, rareCoins);
    else
        g_failureSchedule[slot].level = level;
}

// The random moment of mode 2, in whole seconds below the failure time's
// magnitude; a failure time under one second (or not finite) leaves no range
// to draw from, so the moment is the start of the count.
double TargetTimeS(double failureTimeS) {
    const std::int64_t range = text::SaturateInt64(std::fabs(failureTimeS));
    return range >= 1 ? static_cast<double>(DrawBelow(range)) : 0.0;
}

}  // namespace

void ScheduleFailure(int slot, const FailureFrameValues& f) {
    FailureSchedule& s = g_failureSchedule[slot];
    const FailureSetting& setting = f.settings[slot];
    const double secondsElapsed = g_failureModel.secondsElapsed;
    if (std::fabs(setting.mode - s.previousMode) > 0.0) {
        s.countedTime = 0.0;
        s.targetDrawn = 0.0;
    }
    s.previousMode = setting.mode;
    if (!StillScheduled(slot)) return;

    if (setting.mode == 0.0) {
        // A draw of 0 is none yet: no system fails before its first draw.
        if (s.randomDraw > 0.0 && s.randomDraw <= HighThreshold(slot, f.factor))
            Fail(slot, s.randomDraw <= LowThreshold(slot, f.factor) ? 2.0 : 1.0, false);
    } else if (setting.mode == 1.0) {
        s.countedTime += secondsElapsed;
        if (setting.timeS < s.countedTime) Fail(slot, LevelFromSetting(setting.level), false);
    } else {
        if (s.targetDrawn == 0.0) {
            s.targetTime = TargetTimeS(setting.timeS);
            s.targetDrawn = 1.0;
        }
        s.countedTime += secondsElapsed;
        if (s.targetTime < s.countedTime) {
            const bool rareCoins = setting.level != 0.0 && setting.level != 1.0;
            Fail(slot, LevelFromSetting(setting.level), rareCoins);
        }
    }
}
