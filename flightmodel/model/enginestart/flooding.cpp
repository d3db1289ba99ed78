// With realistic engines: fuel pools in an engine that is fed but does not
// light, and drains away slowly (1 lb in 15 s) once the fuel is off. An
// engine that lights on the ground with fuel pooled may start burning
// outside: the more fuel, the likelier the hot start's fire. A burning
// engine holds no pooled fuel.
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/fuel/fuel_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "platform/crt.h"

void RunFlooding(const EngineFrameValues& f) {
    if (g_failureOptions.realisticEnginesOn != 1.0) return;
    for (int i = 0; i < 2; ++i) {
        EngineState& e = g_engines[i];
        EngineStartUnit& u = g_engineStartUnits[i];
        if (e.combustion != 1.0) {
            if (e.runFlag > 0.0 && g_fuel.fuelShutoff[i] > 0.0)
                e.flooding = Clamp(e.flooding + e.fuelFlowPph / 3600.0 * f.dt, 0.0, 1000.0);
            else
                e.flooding = Clamp(e.flooding - f.dt / 15.0, 0.0, 1000.0);
            continue;
        }
        if (g_simState.onGround == 1.0 && e.flooding > 0.0) {
            u.hotStartDraw = (crt::rand() % 1000) / 10.0;
            u.hotStartChance = InterpolateLinear(e.flooding, 1.5, 15.0, 0.1, 90.0);
            if (u.hotStartChance >= u.hotStartDraw) e.engineFire = 1.0;
        }
        e.flooding = 0.0;
    }
}
