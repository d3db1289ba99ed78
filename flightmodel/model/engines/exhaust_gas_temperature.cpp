// Exhaust gas temperature: the simulator's own temperature while the engine
// starts (below 50 %), the engine table's above 55 %, blended between; the
// total air temperature, the nozzle, anti-ice bleed and damage shift it,
// and the gauge follows with a lag of 0.5 s.
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/model/tables/engine_tables.h"

void RunExhaustGasTemperature(const EngineFrameValues& f) {
    const char* const kSimEgt[2] = {"GENERAL ENG EXHAUST GAS TEMPERATURE:1",
                                    "GENERAL ENG EXHAUST GAS TEMPERATURE:2"};
    const double healthFactor[2] = {g_healthFactors.leftEgtFactor, g_healthFactors.rightEgtFactor};
    const double tat = InterpolateLinear(f.ramTempDeviationK, -50.0, 50.0, 0.985, 1.015);
    for (int i = 0; i < 2; ++i) {
        EngineState& e = g_engines[i];
        // The thrust fraction and the anti-ice valve are the previous frame's.
        const double table =
            LookUp(g_engineTables.EGT, e.correctedN2 * e.popStallFactor, e.thrustFraction * e.combustion);
        e.simEgtC = CallGetSimVarValue('A', kSimEgt[i], "Celsius");
        const double speed = e.engineSpeed;
        const double starting =
            e.simEgtC * InterpolateLinear(speed, 45.0, 50.0, g_healthFactors.egtStartFactor, 1.0);
        const double base = InterpolateLinear(speed, 50.0, 55.0, starting, table);
        const double antiIceRise = InterpolateLinear(e.antiIce * speed, 65.0, 96.0, 0.0,
                                                     InterpolateLinear(speed, 96.0, 100.0, 15.0, 1.0));
        const double total = antiIceRise + base * e.nozzleEgtFactor * tat + e.egtDamageRiseC;
        e.egtLagged = Clamp(EngineLag(e.egtTotal, e.egtLagged, total, 0.5, f.dt), 0.0, 10000.0);
        e.egtC = e.egtLagged * healthFactor[i];
    }
}
