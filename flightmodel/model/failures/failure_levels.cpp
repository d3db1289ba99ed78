// The failure level of every system goes to its slot of the data block at
// the end of each frame, replacing any request there.
#include "flightmodel/model/failures/failure_parts.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

double EngineFailureLevel() {
    const FailureEffects& fx = g_failureEffects;
    return Clamp(fx.leftEngineDamage + g_failureSchedule[kPrxPw].applied + fx.rightEngineDamage +
                     fx.leftNozzleFailed + fx.rightNozzleFailed,
                 0.0, 2.0);
}

void PublishFailureLevels() {
    for (int slot = 0; slot < kPrxFailureSlots; ++slot)
        g_prxData.failureState[slot] = slot == kPrxPw ? EngineFailureLevel() : g_failureSchedule[slot].level;
}
