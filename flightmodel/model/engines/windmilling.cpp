// Windmilling: the ram air turns an engine that does not burn. Its speed
// follows the windmilling speed of the flight condition, slowly from rest
// (15 s) and within a second once it turns above 10 %; the simulator's
// engine is driven up to it but never down. A failed engine drive costs a
// quarter of a percent.
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/model/tables/engine_tables.h"

namespace {
constexpr int kCorrectedN2Definition = 212;  // TURB ENG CORRECTED N2, engines 1 and 2
}  // namespace

void RunWindmilling(const EngineFrameValues& f) {
    const AirDataState& a = g_airData;
    const double w =
        LookUp(g_engineTables.N2_KIAS, a.planeAltitudeFt, a.kcasKt) * g_engineModel.intakeQuality;
    const double driveFailed[2] = {g_failureEffects.leftEngineDriveFailed,
                                   g_failureEffects.rightEngineDriveFailed};
    const bool moving = g_simState.onGround == 0.0 || a.keasKt > 1.0;
    for (int i = 0; i < 2; ++i) {
        EngineState& e = g_engines[i];
        if (e.combustion == 1.0) {
            e.windmillTarget = e.windmillSpeed = e.engineSpeed;
            continue;
        }
        if (e.combustion != 0.0) continue;
        const double tau = InterpolateLinear(e.engineSpeed, 0.0, 10.0, 15.0, 1.0);
        const double target = (100.0 - 0.25 * driveFailed[i]) * w / 100.0;
        e.windmillSpeed = EngineLag(e.windmillTarget, e.windmillSpeed, target, tau, f.dt);
        if (moving && e.windmillSpeed >= e.engineSpeed && e.starterActive == 0.0)
            CallSetEngineVarSC(kCorrectedN2Definition, i + 1, e.windmillSpeed);
    }
}
