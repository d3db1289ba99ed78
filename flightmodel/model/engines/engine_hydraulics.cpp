// The engine-driven hydraulic pumps: the left engine's feeds the utility
// system, the right engine's the flight-control system. Pressure builds
// between 10 % and 50 % engine speed to 2900 psi and sags by up to 45 %
// while the stabilator, ailerons and rudder move fast. After a system
// failure its pump's output leaks away at the failure's rate. Each system's
// low-pressure flag sets below 1500 psi and clears only above 1800 psi.
#include <cmath>

#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {

// Full health while the system works; after a failure it falls at the leak rate.
double PumpHealth(double health, double failed, double leakRate, double dt) {
    return failed == 0.0 ? 1.0 : Clamp(health - leakRate * dt, 0.0, 1.0);
}

double LowPressure(double flag, double psi) {
    if (psi < 1500.0) return 1.0;
    if (psi > 1800.0) return 0.0;
    return flag;
}

}  // namespace

void RunHydraulics(const EngineFrameValues& f) {
    EngineModelState& m = g_engineModel;
    const FlightControlOutputs& fc = g_flightControls;
    const double dt = f.dt;
    // The surfaces on a common scale of +-50 over their full travel.
    const double position[3] = {Clamp(fc.stabilatorDeg / 60.0, -1.0, 1.0) * 50.0,
                                Clamp(fc.aileronDifferentialDeg / 17.0, -1.0, 1.0) * 50.0,
                                Clamp(fc.rudderDeg / 30.0, -1.0, 1.0) * 50.0};
    double motion = 0.0;
    for (int s = 0; s < 3; ++s) {
        // A frame without time has no rate; its sample still becomes the reference.
        const double rate = dt > 0.0 ? (position[s] - m.surfacePosition[s]) / dt : 0.0;
        m.surfacePosition[s] = position[s];
        m.surfaceRateLagged[s] = EngineLag(m.surfaceRate[s], m.surfaceRateLagged[s], rate, 0.5, dt);
        motion += std::fabs(m.surfaceRateLagged[s]);
    }
    m.hydraulicDemand = InterpolateLinear(motion, 0.0, 300.0, 0.0, 1.5);

    const FailureEffects& fx = g_failureEffects;
    m.utilityPumpHealth = PumpHealth(m.utilityPumpHealth, fx.utilityHydFailed, fx.utilityHydLeakRate, dt);
    m.flightControlPumpHealth =
        PumpHealth(m.flightControlPumpHealth, fx.flightControlHydFailed, fx.flightControlHydLeakRate, dt);
    const double full = (1.0 - 0.3 * m.hydraulicDemand) * 2900.0;
    const double health[2] = {m.utilityPumpHealth, m.flightControlPumpHealth};
    for (int i = 0; i < 2; ++i)
        g_engines[i].hydraulicPressurePsi =
            InterpolateLinear(g_engines[i].engineSpeed, 10.0, 50.0, 0.0, full) * health[i];

    m.utilityLowPressure = LowPressure(m.utilityLowPressure, g_engines[0].hydraulicPressurePsi);
    m.flightControlLowPressure = LowPressure(m.flightControlLowPressure, g_engines[1].hydraulicPressurePsi);
}
