// Light-off: while the igniters are on, an engine turning inside its
// light-off window of engine speed (12 to 27 % low down, narrower above
// 20000 ft) lights with a chance per whole second of the start that the
// speed's place in the window, the altitude and the fuel pressure give
// (full with the boost pump on, the ambient pressure's share without). On
// the ground a permit, once drawn, holds until the igniters and the fuel
// are both off; in the air it holds while the igniters and the fuel flow
// last, until the engine lights. The engine's mixture in the simulator is
// opened by the permit of the aircraft's ground state and closed without
// it: lighting always goes through the simulator's mixture.
#include <cmath>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/fuel/fuel_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "platform/crt.h"

namespace {

constexpr int kMixture = 267;  // GENERAL ENG MIXTURE LEVER POSITION, percent
constexpr double kSeaLevelPa = 101325.0;

// Percent per whole second of the start.
double LightOffChance(const EngineState& e, double boostPump) {
    const double alt = g_airData.planeAltitudeFt;
    const double lo = alt <= 24000.0 ? 12.0 : InterpolateLinear(alt, 24000.0, 28000.0, 12.0, 17.0);
    const double hi = alt <= 20000.0   ? 27.0
                      : alt <= 28000.0 ? InterpolateLinear(alt, 20000.0, 28000.0, 27.0, 22.0)
                                       : 21.0;
    const double mid = (lo + hi) / 2.0;
    const double window = e.engineSpeed <= mid ? InterpolateLinear(e.engineSpeed, lo, mid, 0.0, 1.0)
                                               : InterpolateLinear(e.engineSpeed, mid, hi, 1.0, 0.0);
    const double altitude = alt <= 28000.0 ? 30.0 : InterpolateLinear(alt, 28000.0, 32000.0, 1.0, 0.0);
    const double fuelPressure = boostPump == 1.0 ? 1.0 : g_airData.ambientPressurePa / kSeaLevelPa;
    return fuelPressure * window * altitude;
}

void Permits(int i) {
    EngineStartUnit& u = g_engineStartUnits[i];
    const EngineState& e = g_engines[i];
    u.lightOffChance = LightOffChance(e, g_fuel.boostPump[i]);
    const double second = std::floor(u.elapsed);
    if (u.elapsed > 0.0 && second != u.drawSecond) {
        u.drawSecond = second;
        u.lightOffDraw = crt::rand() % 100;
    }
    const double p = u.lightOffChance;
    const bool igniting = u.ignition == 1.0 && e.runFlag == 1.0 && e.fuelFlowPph > 0.0 && p > 0.0;
    const bool onGround = g_simState.onGround == 1.0;
    if (onGround && igniting && p >= u.lightOffDraw)
        u.groundPermit = 1.0;
    else if (u.ignition == 0.0 && e.fuelFlowPph == 0.0)
        u.groundPermit = 0.0;
    if (!onGround && igniting && (p >= u.lightOffDraw || u.airPermit == 1.0)) u.airPermit = 1.0;
    if (e.combustion == 1.0 || u.ignition == 0.0 || e.fuelFlowPph == 0.0) u.airPermit = 0.0;
}

void SetMixture(int i) {
    const EngineStartUnit& u = g_engineStartUnits[i];
    const EngineState& e = g_engines[i];
    if (e.combustion != 0.0) return;
    const double permit = g_simState.onGround == 1.0 ? u.groundPermit : u.airPermit;
    if (permit == 1.0) {
        if (e.mixturePercent < 100.0) CallSetEngineVarSC(kMixture, i + 1, 100.0);
    } else if (e.mixturePercent > 0.0) {
        CallSetEngineVarSC(kMixture, i + 1, 0.0);
    }
}

}  // namespace

void RunLightOff(const EngineFrameValues&) {
    for (int i = 0; i < 2; ++i) Permits(i);
    for (int i = 0; i < 2; ++i) SetMixture(i);
}
