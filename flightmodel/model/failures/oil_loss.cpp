// Oil loss. After an oil-system failure the engine's oil leaks away over a
// leak time drawn at the failure (30 s to 9.5 min), and the oil pressure
// falls with it; repairing the failure restores the oil at once. Under zero
// or negative g the oil supply of both engines runs dry in 10 to 30 s with
// realistic engines (faster the more negative the load), and it recovers in
// 10 s in positive g.
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "platform/crt.h"

namespace {

void Leak(EngineState& e, EngineMalfunctionUnit& m, double failed, double dt) {
    if (failed > m.previousOilFailed) m.leakTimeS = Clamp(crt::rand() % 540 + 30, 30.0, 570.0);
    m.previousOilFailed = failed;
    if (failed == 1.0 && m.leakTimeS > 0.0)
        e.oilQuantityFactor = Clamp(e.oilQuantityFactor - dt / m.leakTimeS, 0.0, 1.0);
    else
        e.oilQuantityFactor = 1.0;
}

}  // namespace

void RunOilLoss(const EngineFrameValues& f) {
    const FailureEffects& fx = g_failureEffects;
    Leak(g_engines[0], g_engineMalfunctions[0], fx.leftOilFailed, f.dt);
    Leak(g_engines[1], g_engineMalfunctions[1], fx.rightOilFailed, f.dt);

    // The previous frame's load factor; a negative rate drains the supply.
    const double n = g_flightControls.normalLoadFactor;
    const double rate = n > 0.0 || g_failureOptions.realisticEnginesOn != 1.0
                            ? 10.0
                            : InterpolateLinear(n, -1.0, 0.0, -30.0, -10.0);
    EngineModelState& m = g_engineModel;
    m.oilSupply = Clamp(m.oilSupply + f.dt / rate, 0.0, 1.0);
}
