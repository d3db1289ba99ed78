// Failures and realism: once per frame, also with a time step of 0, the
// failure model reads the realism and failure settings, schedules the
// failures of the 11 systems (at random at the rate the realism sets, or at
// a time the user chose), turns each failure into damage effects once,
// simulates bird strikes and icing, and publishes one failure level per
// system in the data block, where the systems module reports it to outside
// tools and writes its failure requests.
#include <cmath>

#include "flightmodel/model/failures/failure_parts.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {

constexpr double kSchedulingAfterS = 4.0;  // of flight time with failures enabled

// The scheduling orders of steps 11 and 14.
constexpr int kScheduleOrder[] = {kPrxLg,  kPrxAirframe, kPrxElec, kPrxPw,  kPrxAil, kPrxHtail,
                                  kPrxRud, kPrxFlp,      kPrxAb,   kPrxHyd, kPrxSas};
constexpr int kEffectOrder[] = {kPrxElec, kPrxPw, kPrxAil, kPrxHtail, kPrxRud,
                                kPrxFlp,  kPrxAb, kPrxHyd, kPrxSas};

bool SchedulingRuns() {
    const FailureModelState& m = g_failureModel;
    return m.failuresEnabled == 1.0 && m.flightTime > kSchedulingAfterS && g_simState.simOn == 1.0;
}

bool AnyGearLegCollapsed() {
    const LandingGearState& g = g_landingGear;
    return g.noseGearCollapsed == 1.0 || g.leftGearCollapsed == 1.0 || g.rightGearCollapsed == 1.0;
}

// 15: an engine whose accessory drive failed takes its hydraulic pump with it.
void CoupleHydraulics() {
    FailureEffects& fx = g_failureEffects;
    if (fx.utilityHydFailed > 0.0 && fx.leftEngineDriveFailed == 1.0) fx.utilityHydLeakRate = 1.0;
    if (fx.flightControlHydFailed > 0.0 && fx.rightEngineDriveFailed == 1.0)
        fx.flightControlHydLeakRate = 1.0;
}

}  // namespace

void FailureFrame() {
    FailureModelState& m = g_failureModel;
    RunFullReset();
    FailureFrameValues f = ReadFailureSettings();
    m.failuresEnabled = f.realism > 0.0 ? 1.0 : 0.0;
    f.factor = std::pow(10.0, Clamp(8.0 * f.realism - 4.0, -4.0, 4.0));
    CountWholeSeconds();
    DrawFailureRates();
    if (m.failuresEnabled == 1.0) m.flightTime = Clamp(m.flightTime + g_simState.dt, 0.0, 5.0);
    TakeFailureRequests(f);
    CheckForRepair(f);

    if (SchedulingRuns()) {
        for (int slot : kScheduleOrder) ScheduleFailure(slot, f);
        if (!AnyGearLegCollapsed()) ApplyFailureEffects(kPrxLg);
        ApplyFailureEffects(kPrxAirframe);
    } else {
        for (int slot = 0; slot < kPrxFailureSlots; ++slot)
            if (slot != kPrxElec) g_failureSchedule[slot].level = 0.0;
    }
    for (int slot : kEffectOrder) {
        if (slot == kPrxFlp)
            RunFlapFailure(f);
        else
            ApplyFailureEffects(slot);
    }
    CoupleHydraulics();
    RunBirdStrikes(f);
    RunIcing();
    PublishFailureLevels();
}
