// Engine damage events and engine fires. Each rise of an engine's damage
// level in the failure model is a damage event for the advisories; with
// realistic engines a burning engine's bearings take damage from it (1 to
// 25 % at level 1, 26 to 75 % at level 2, 76 to 100 % beyond), never less
// than they had. With realistic engines a damaged, burning engine may catch
// fire: its chance per whole second grows with the cube of the bearing
// damage and with the engine's speed. A fire on an engine that no longer
// burns may be blown out by the airflow, from 50 kt equivalent up to a
// 60 % chance per second at 300 kt. The simulator's fire flags follow.
#include <cmath>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "platform/crt.h"

namespace {

constexpr int kEngineOnFire[2] = {248, 249};  // ENG ON FIRE:1 and :2

bool RealisticEngines() { return g_failureOptions.realisticEnginesOn == 1.0; }
bool NewSecond() { return g_failureModel.secondsElapsed > 0.0; }

void DamageEvent(int i, double level) {
    EngineState& e = g_engines[i];
    EngineMalfunctionUnit& m = g_engineMalfunctions[i];
    const double rise = level - m.previousDamageLevel;
    e.damageRise = rise > 0.0 ? rise : 0.0;
    m.previousDamageLevel = level;
    if (!(e.damageRise > 0.0 && e.combustion == 1.0 && RealisticEngines())) return;
    // A further event on a damaged engine restarts the damage's settling for both engines.
    if (e.engineDamaged == 1.0) g_engineMalfunction.damageEventTime = g_simState.zuluTime;
    int d;
    if (level == 1.0)
        d = crt::rand() % 25 + 1;
    else if (level == 2.0)
        d = crt::rand() % 50 + 26;
    else
        d = crt::rand() % 25 + 76;
    e.bearingDamage = Clamp(d, e.bearingDamage, 100.0);
    e.engineDamaged = 1.0;
}

void Fire(int i) {
    EngineState& e = g_engines[i];
    EngineMalfunctionUnit& m = g_engineMalfunctions[i];
    if (e.engineDamaged == 1.0 && e.combustion == 1.0 && e.engineFire == 0.0 && RealisticEngines()) {
        const double chance = 100.0 * std::pow(e.bearingDamage / 100.0, 3.0) *
                              InterpolateLinear(e.engineSpeed, 60.0, 90.0, 0.5, 1.0);
        if (NewSecond()) m.fireDraw = crt::rand() % 100 + 1;
        if (chance >= m.fireDraw) e.engineFire = 1.0;
    }
    if (e.engineFire == 1.0 && e.combustion == 0.0) {
        const double blowOut = InterpolateLinear(g_airData.keasKt, 50.0, 300.0, 0.0, 60.0);
        if (NewSecond()) m.blowOutDraw = crt::rand() % 100 + 1;
        if (blowOut >= m.blowOutDraw) e.engineFire = 0.0;
    }
}

}  // namespace

void RunDamageEventsAndFire(const EngineFrameValues&) {
    const FailureEffects& fx = g_failureEffects;
    DamageEvent(0, fx.leftEngineDamage);
    DamageEvent(1, fx.rightEngineDamage);
    for (int i = 0; i < 2; ++i) Fire(i);
    for (int i = 0; i < 2; ++i) CallSetSimVarsSC(kEngineOnFire[i], g_engines[i].engineFire);
}
