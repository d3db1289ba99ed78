// The flame-out rules, after the compressor stalls: the first that applies
// stops the engine for the rest of the frame. With realistic engines a
// compressor instability may blow a burning engine out: the pop stall's
// draw, without its altitude bonus (the flame-out pulse marks it for the
// sound). A seized engine (damaged, its bearings beyond 75 %), the run
// switch in OFF or an empty feed line, a DC bus without power once the
// engine's own generator is off (after the first second of running
// simulation), and a fire from the landing gear each stop it; a seized
// engine and the gear fire also switch its igniters off.
#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/gear/gear_records.h"
#include "interface/prx_data_block.h"

namespace {

bool Seized(const EngineState& e) { return e.engineDamaged == 1.0 && e.bearingDamage > 75.0; }

bool BlownOut(int i) {
    return g_failureOptions.realisticEnginesOn == 1.0 && g_engines[i].combustion == 1.0 &&
           CompressorInstability(i, 0.0);
}

bool FlameOut(int i) {
    const EngineState& e = g_engines[i];
    const double generator = i == 0 ? g_electrical.leftGeneratorOn : g_electrical.rightGeneratorOn;
    return Seized(e) || e.runFlag == 0.0 || e.fuelFeedLine == 0.0 ||
           (g_prxData.busPower[2] == 0.0 && generator == 0.0 && g_engineStart.engineStartupTimer > 1.0) ||
           g_landingGear.gearFire == 1.0;
}

}  // namespace

void RunFlameOuts(const EngineFrameValues&) {
    for (int i = 0; i < 2; ++i) {
        EngineState& e = g_engines[i];
        e.flameOutPulse = BlownOut(i) ? 1.0 : 0.0;
        if (e.flameOutPulse == 1.0 || FlameOut(i)) e.combustion = 0.0;
        if (Seized(e) || g_landingGear.gearFire == 1.0) g_engineStartUnits[i].ignition = 0.0;
    }
}
