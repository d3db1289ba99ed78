// Engine anti-ice: the valves open by themselves while a burning engine runs
// at 65 % or less, otherwise with the cockpit switch in ON; either way only
// with AC power. Bleed air for the anti-ice costs thrust and raises the
// exhaust temperature and the fuel consumption.
#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

void RunAntiIce() {
    const double ac = g_electrical.acPowerAvailable;
    const double switchOn = Clamp(CallGetLVarValue(kLVarEngAntiIce) - 1.0, 0.0, 1.0);
    for (EngineState& e : g_engines)
        e.antiIce = e.combustion == 1.0 && e.engineSpeed <= 65.0 ? ac : switchOn * ac;
}
