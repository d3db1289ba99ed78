// The locked compressor stall: an engine below 80 % at low airspeed (under
// 220 kt equivalent) high up (from 15000 ft) with the intake at more than
// 15 degrees may stall and stay stalled, its fuel flow held at 240 pph.
// It recovers by chance, the better the faster and lower the aircraft
// flies and the smaller the incidence: at each whole second once the
// airspeed helps (above about 236 kt), and each time the lever is brought
// to idle and advanced again. An engine that stops burning leaves the stall.
#include <cmath>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/failures/malfunction_parts.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "platform/crt.h"

namespace {

constexpr int kCorrectedFuelFlow = 216;  // TURB ENG CORRECTED FF, pounds per hour
constexpr double kStalledFlowPph = 240.0;

// Percent, in tenths: 0.1..100.0.
double Draw() { return (crt::rand() % 1000 + 1) / 10.0; }

void LockedStall(int i) {
    EngineState& e = g_engines[i];
    EngineMalfunctionUnit& m = g_engineMalfunctions[i];
    const EngineMalfunctionState& s = g_engineMalfunction;
    const double eas = g_airData.keasKt;
    const double alt = g_airData.planeAltitudeFt;
    const double chance =
        Clamp(InterpolateLinear(e.engineSpeed, 50.0, 80.0, 1.0, 0.0) *
                  InterpolateLinear(eas, 0.0, 220.0, 1.0, 0.0) *
                  InterpolateLinear(alt, 15000.0, 25000.0, 0.0, 1.0) *
                  InterpolateLinear(std::fabs(s.previousIncidenceDeg), 15.0, 60.0, 0.0, 0.5) * 10.0,
              0.0, 50.0);
    const double airspeedFactor = InterpolateLinear(eas, 200.0, 300.0, 0.1, 1.2);
    const double recovery =
        Clamp(airspeedFactor * InterpolateLinear(alt, 15000.0, 25000.0, 1.0, 0.5) *
                  InterpolateLinear(std::fabs(s.incidenceDeg), 15.0, 60.0, 0.8, 0.0) * 100.0,
              0.0, 80.0);

    if (g_failureOptions.realisticEnginesOn == 1.0 && chance > 0.0 && e.compressorStall == 0.0 &&
        e.popStall == 0.0 && e.combustion == 1.0) {
        m.lockedStallDraw = Draw();
        if (chance > m.lockedStallDraw) e.compressorStall = 1.0;
    }
    if (e.powerLever >= 0.2)
        m.leverLatch = 1.0;
    else if (e.powerLever < 0.05)
        m.leverLatch = 0.0;
    const bool leverAdvanced = m.leverLatch > m.previousLeverLatch;
    m.previousLeverLatch = m.leverLatch;
    if (e.compressorStall == 1.0 &&
        (leverAdvanced || (g_failureModel.secondsElapsed > 0.0 && airspeedFactor > 0.5))) {
        m.lockedStallDraw = Draw();
        if (recovery > m.lockedStallDraw) e.compressorStall = 0.0;
    }
    if (e.combustion == 0.0) e.compressorStall = 0.0;
    if (e.compressorStall == 1.0) CallSetEngineVarSC(kCorrectedFuelFlow, i + 1, kStalledFlowPph);
}

}  // namespace

void RunLockedCompressorStall() {
    for (int i = 0; i < 2; ++i) LockedStall(i);
}
