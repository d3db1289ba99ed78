// The effects of bearing damage and pop stalls on engine speed and exhaust
// temperature. Damaged bearings slow a burning engine by up to a quarter
// and make its speed jitter (more on the right engine); for 2 s after a
// further damage event the speed only jitters around its old value. Bearing
// damage from 10 % on, and a pop stall low down, raise the exhaust
// temperature, which a fire raises by another 100 to 200 C; the rise
// follows within about 5 s. The engine speed and the exhaust temperature
// take these values in the next frame.
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "platform/crt.h"

namespace {

// The share of the exhaust temperature that the damage adds; a pop stall
// adds more low down and takes some away high up.
double StallBias(const EngineState& e) {
    return Clamp(InterpolateLinear(e.bearingDamage, 10.0, 75.0, 0.0, 0.4) +
                     InterpolateLinear(g_airData.planeAltitudeFt, 0.0, 45000.0, 0.2, -0.2) * e.popStall,
                 -0.2, 0.4);
}

void SpeedFactor(int i, double dt) {
    EngineState& e = g_engines[i];
    EngineMalfunctionUnit& m = g_engineMalfunctions[i];
    const double d = e.bearingDamage / 100.0;
    const double slowed = Clamp(1.0 - 0.25 * d, 0.0, 1.0);
    if (!(e.engineDamaged > 0.0 && e.combustion == 1.0)) {
        e.bearingDamageFactor = slowed;
        return;
    }
    const int jitter = i == 0 ? crt::rand() % 5 - 2 : crt::rand() % 7 - 3;
    const double t = ZuluSecondsSince(g_simState.zuluTime, g_engineMalfunction.damageEventTime);
    double target;
    if (t == 0.0)
        target = 1.0;
    else if (t > 0.0 && t < 2.0)
        target = 1.0 + jitter * d;
    else
        target = slowed + jitter * d;
    const double tau = InterpolateLinear(e.bearingDamage, 10.0, 75.0, 1.5, 4.0);
    e.bearingDamageFactor = EngineLag(m.bearingTarget, e.bearingDamageFactor, target, tau, dt);
}

}  // namespace

void RunBearingDamageEffects(const EngineFrameValues& f) {
    for (int i = 0; i < 2; ++i) {
        EngineState& e = g_engines[i];
        EngineMalfunctionUnit& m = g_engineMalfunctions[i];
        const double u = e.simEgtC * 1.15 * StallBias(e) +
                         InterpolateLinear(m.fireDraw, 0.0, 100.0, 100.0, 200.0) * e.engineFire;
        e.egtDamageRiseC = EngineLag(m.egtRiseInput, e.egtDamageRiseC, u, 5.0, f.dt);
        SpeedFactor(i, f.dt);
    }
}
