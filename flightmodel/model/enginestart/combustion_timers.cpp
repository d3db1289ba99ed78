// The time each engine has burnt since light-off, counted up to 5 s while
// the simulation runs; the start-up indicator shows that an engine lit.
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/frame/frame_records.h"

void RunCombustionTimers(const EngineFrameValues& f) {
    if (g_simState.simOn != 1.0) return;
    for (EngineState& e : g_engines) {
        if (e.combustion != 1.0 || !(e.combustionTime < 5.0)) continue;
        e.combustionTime += f.dt;
        g_engineStart.startupIndicator = 15.0;
    }
}
