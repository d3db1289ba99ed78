// The full reset: while the simulation is off, while the partner combat
// add-on holds the aircraft in its crash limbo, and one frame after a failed
// system's mode was lowered, every failure is cleared. What outlives it: the
// airframe's damage offsets, the failed nose-wheel steering, the low-level
// gear jams (the landing gear releases those), the hydraulic leak rates, the
// one bird strike, the ice, and the draws and modes of the schedules.
#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_parts.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/gear/gear_records.h"

namespace {

FailureEffects KeptEffects(const FailureEffects& fx) {
    FailureEffects kept{};
    kept.airframeDamageOffset1 = fx.airframeDamageOffset1;
    kept.airframeDamageOffset2 = fx.airframeDamageOffset2;
    kept.noseWheelSteeringFailed = fx.noseWheelSteeringFailed;
    kept.leftGearJammed = fx.leftGearJammed;
    kept.noseGearJammed = fx.noseGearJammed;
    kept.rightGearJammed = fx.rightGearJammed;
    kept.leftGearJamPosition = fx.leftGearJamPosition;
    kept.noseGearJamPosition = fx.noseGearJamPosition;
    kept.rightGearJamPosition = fx.rightGearJamPosition;
    kept.utilityHydLeakRate = fx.utilityHydLeakRate;
    kept.flightControlHydLeakRate = fx.flightControlHydLeakRate;
    kept.birdStrikeDone = fx.birdStrikeDone;
    kept.pitotIcePercent = fx.pitotIcePercent;
    return kept;
}

}  // namespace

void RunFullReset() {
    FailureModelState& m = g_failureModel;
    if (!(g_simState.simOn == 0.0 || g_dynamics.crashLimbo == 1.0 || m.resetRequested == 1.0)) return;
    for (FailureSchedule& s : g_failureSchedule) {
        s.level = 0.0;
        s.applied = 0.0;
        s.countedTime = 0.0;
        s.targetDrawn = 0.0;
    }
    m.flightTime = 0.0;
    g_failureEffects = KeptEffects(g_failureEffects);
    LandingGearState& gear = g_landingGear;
    gear.noseGearCollapsed = 0.0;
    gear.leftGearCollapsed = 0.0;
    gear.rightGearCollapsed = 0.0;
    gear.gearHydraulicDamage = 0.0;
    for (EngineState& e : g_engines) {
        e.bearingDamage = 0.0;
        e.engineDamaged = 0.0;
        e.engineFire = 0.0;
    }
}
