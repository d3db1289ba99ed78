// The engine feed lines: full while the DC bus has power and the engine's
// fuel shutoff valve is open; otherwise the engine drinks its line empty
// (with the crossfeed open both engines share both lines), and an empty
// line stops the engine.
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/fuel/fuel_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "interface/prx_data_block.h"

void RunFuelFeedLines(const EngineFrameValues& f) {
    const FuelSystemState& fuel = g_fuel;
    for (int i = 0; i < 2; ++i) {
        EngineState& e = g_engines[i];
        if (g_prxData.busPower[2] == 1.0 && fuel.fuelShutoff[i] == 1.0) {
            e.fuelFeedLine = 1.0;
            continue;
        }
        const double flow = fuel.crossfeed == 1.0
                                ? (g_engines[0].fuelFlowPph + g_engines[1].fuelFlowPph) * 0.5
                                : e.fuelFlowPph;
        e.fuelFeedLine = Clamp(e.fuelFeedLine - flow / 3600.0 * f.dt, 0.0, 1.0);
    }
}
