// The starter indications: an engine that does not burn shows its starter
// while the ground air starter turns it, or while its air-start permit
// stands with fuel flowing (the ground cart's air goes to the engine whose
// starter is on).
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/frame/sys_calls.h"

namespace {
constexpr const char* kStarter[2] = {"STARTER1", "STARTER2"};
}  // namespace

void WriteStarterIndications() {
    for (int i = 0; i < 2; ++i) {
        const EngineState& e = g_engines[i];
        const EngineStartUnit& u = g_engineStartUnits[i];
        const bool on =
            e.combustion == 0.0 && (u.airStartMotoring > 0.0 || (u.airPermit > 0.0 && e.fuelFlowPph > 0.0));
        CallSetLVarValue(kStarter[i], "enum", on ? 1.0 : 0.0);
    }
}
