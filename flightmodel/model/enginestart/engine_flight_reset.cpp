// The first frame of a flight (the simulation switched on in the next one):
// the engines start with no pooled fuel, no damage, fire, locked stall,
// stall bangs or burning time, the failure model's engine damages and
// nozzle failures cleared, the master caution unlatched with its timer and
// caution count at 0, the start-up timer at 0 and the smoke generators off.
#include "flightmodel/model/caution/caution_records.h"
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"

void ResetAtFlightStart(const EngineFrameValues&) {
    if (g_simState.simOn != 0.0) return;
    for (EngineState& e : g_engines) {
        e.flooding = 0.0;
        e.bearingDamage = 0.0;
        e.engineDamaged = 0.0;
        e.engineFire = 0.0;
        e.compressorStall = 0.0;
        e.combustionTime = 0.0;
    }
    for (EngineMalfunctionUnit& m : g_engineMalfunctions) m.bangCount = 0.0;
    FailureEffects& fx = g_failureEffects;
    fx.leftEngineDamage = fx.rightEngineDamage = 0.0;
    fx.leftNozzleFailed = fx.rightNozzleFailed = 0.0;
    CautionPanelState& c = g_cautionPanel;
    c.masterCautionLatched = c.masterCautionTimer = c.previousCautionCount = 0.0;
    g_engineStart.engineStartupTimer = 0.0;
    CallSetLVarValue("SMK11", "bool", 0.0);
    CallSetLVarValue("SMK12", "bool", 0.0);
}
