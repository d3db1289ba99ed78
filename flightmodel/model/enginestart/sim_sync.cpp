// The simulator's engine follows the model's: when the model stopped an
// engine that the simulator still burns, its mixture is closed after 0.1 s.
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {
constexpr int kMixture = 267;  // GENERAL ENG MIXTURE LEVER POSITION, percent
}  // namespace

void SyncSimulatorCombustion(const EngineFrameValues& f) {
    for (int i = 0; i < 2; ++i) {
        const EngineState& e = g_engines[i];
        EngineStartUnit& u = g_engineStartUnits[i];
        if (e.combustion == 0.0 && e.simCombustion == 1.0) {
            u.simSyncTimer = Clamp(u.simSyncTimer + f.dt, 0.0, 1.0);
            if (u.simSyncTimer > 0.1) CallSetEngineVarSC(kMixture, i + 1, 0.0);
        } else {
            u.simSyncTimer = 0.0;
        }
    }
}
