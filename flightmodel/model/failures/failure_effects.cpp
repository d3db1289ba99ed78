// A failed system's level becomes damage effects once; the system is then
// applied and no longer scheduled.
#include "flightmodel/model/failures/failure_parts.h"
#include "flightmodel/model/failures/failure_records.h"

namespace {

using EffectsFn = void (*)(double level);

// In slot order: AIRFRAME, HTAIL, AIL, RUD, FLP, AB, LG, HYD, PW, SAS, ELEC.
constexpr EffectsFn kEffects[kPrxFailureSlots] = {ApplyAirframeEffects,
                                                  ApplyStabilatorEffects,
                                                  ApplyAileronEffects,
                                                  ApplyRudderEffects,
                                                  ApplyFlapEffects,
                                                  ApplySpeedBrakeEffects,
                                                  ApplyLandingGearEffects,
                                                  ApplyHydraulicEffects,
                                                  ApplyEngineAccessoryEffects,
                                                  ApplyFlightControlSystemEffects,
                                                  ApplyElectricalEffects};

}  // namespace

void ApplyFailureEffects(int slot) {
    FailureSchedule& s = g_failureSchedule[slot];
    if (!(s.level > 0.0 && s.applied == 0.0)) return;
    kEffects[slot](s.level);
    s.applied = 1.0;
}
