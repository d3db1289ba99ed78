// The cold-and-dark start: a flight whose first frames find both run
// switches off starts with the engines stopped, their mixtures closed and
// the simulator's engine speed at 0, and the flight controls set for a cold
// aircraft for the first 6 s. The check uses this frame's run switches: a
// ready-to-fly start, or a module restarted in flight, has them on from the
// first frame. The engines' start-up timer counts the first 20 s of
// running simulation.
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {
constexpr int kMixture = 267;      // GENERAL ENG MIXTURE LEVER POSITION
constexpr int kCorrectedN2 = 212;  // TURB ENG CORRECTED N2
constexpr double kColdStartS = 6.0;
}  // namespace

void CheckColdAndDarkStart(const EngineFrameValues& f) {
    EngineStartState& s = g_engineStart;
    if (s.engineStartupTimer == 0.0 && g_engines[0].runFlag == 0.0 && g_engines[1].runFlag == 0.0) {
        s.coldAndDarkStart = s.coldStartFlightControls = 1.0;
        for (int engine = 1; engine <= 2; ++engine) CallSetEngineVarSC(kMixture, engine, 0.0);
        for (int engine = 1; engine <= 2; ++engine) CallSetEngineVarSC(kCorrectedN2, engine, 0.0);
    }
    s.engineStartupTimer = Clamp(s.engineStartupTimer + f.dt, 0.0, 20.0);
    if (s.engineStartupTimer > kColdStartS && s.coldAndDarkStart == 1.0)
        s.coldAndDarkStart = s.coldStartFlightControls = 0.0;
    CallSetLVarValue("CD_START", "bool", s.coldAndDarkStart);
}
