// The effects of failures of the engines' accessories, the hydraulic
// systems, the yaw damper and the electrical system.
#include "flightmodel/model/failures/failure_parts.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "platform/crt.h"

namespace {

void FailUtilityHydraulics() {
    g_failureEffects.utilityHydFailed = 1.0;
    g_failureEffects.utilityHydLeakRate = 1.0;
}

void FailFlightControlHydraulics() {
    g_failureEffects.flightControlHydFailed = 1.0;
    g_failureEffects.flightControlHydLeakRate = 1.0;
}

// Both systems fail and leak slowly, at one rate between 1/299 and 1/60 per second.
void FailBothHydraulics() {
    FailureEffects& fx = g_failureEffects;
    fx.utilityHydFailed = 1.0;
    fx.flightControlHydFailed = 1.0;
    const double rate = 1.0 / Clamp(crt::rand() % 300, 60.0, 300.0);
    fx.utilityHydLeakRate = rate;
    fx.flightControlHydLeakRate = rate;
}

}  // namespace

// Low: nothing beyond the engines' applied flag. High: one engine's
// accessory drive fails with its hydraulic pump, or one engine's oil system.
void ApplyEngineAccessoryEffects(double level) {
    if (level == 1.0) return;
    FailureEffects& fx = g_failureEffects;
    Reseed();
    const int k = crt::rand() % 3;
    if (k == 0) {
        fx.leftEngineDriveFailed = 1.0;
        FailUtilityHydraulics();
    } else if (k == 1) {
        fx.rightEngineDriveFailed = 1.0;
        FailFlightControlHydraulics();
    } else {
        Reseed();
        if (crt::rand() % 2 == 0)
            fx.leftOilFailed = 1.0;
        else
            fx.rightOilFailed = 1.0;
    }
}

// Low: nothing beyond the published level. High: after a hard landing broke
// the lines both systems leak; otherwise one system fails, or both.
void ApplyHydraulicEffects(double level) {
    if (level == 1.0) return;
    if (g_landingGear.gearHydraulicDamage == 1.0) {
        FailBothHydraulics();
        return;
    }
    Reseed();
    const int k = crt::rand() % 9;
    if (k <= 3)
        FailUtilityHydraulics();
    else if (k <= 6)
        FailFlightControlHydraulics();
    else
        FailBothHydraulics();
}

// The yaw damper: low keeps a fifth of its command; high multiplies it by
// 10, or replaces it by a hard-over of -2, 0 or 2.
void ApplyFlightControlSystemEffects(double level) {
    FailureEffects& fx = g_failureEffects;
    Reseed();
    fx.ycasFailed = 1.0;
    if (level == 1.0) {
        fx.ycasGainFactor = 0.2;
        return;
    }
    Reseed();
    if (crt::rand() % 2 == 0) {
        Reseed();
        fx.ycasGainFactor = crt::rand() % 3 - 1;
        fx.ycasHardover = 1.0;
    } else {
        fx.ycasGainFactor = 10.0;
    }
}

// Low: one of the generators, the battery, the AC crossover or an essential
// DC bus. High: a generator with the crossover, or both generators.
void ApplyElectricalEffects(double level) {
    FailureEffects& fx = g_failureEffects;
    Reseed();
    if (level == 1.0) {
        double* const failed[6] = {
            &fx.leftGeneratorFailed, &fx.rightGeneratorFailed,     &fx.batteryFailed,
            &fx.acCrossoverFailed,   &fx.leftEssentialDcBusFailed, &fx.rightEssentialDcBusFailed};
        *failed[crt::rand() % 6] = 1.0;
        return;
    }
    const int k = crt::rand() % 3;
    if (k == 0) {
        fx.acCrossoverFailed = 1.0;
        fx.leftGeneratorFailed = 1.0;
    } else if (k == 1) {
        fx.rightGeneratorFailed = 1.0;
        fx.acCrossoverFailed = 1.0;
    } else {
        fx.leftGeneratorFailed = 1.0;
        fx.rightGeneratorFailed = 1.0;
    }
}
