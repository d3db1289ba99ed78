// Pop stalls. With realistic engines, an engine that has burnt for more
// than 4 s draws a chance at each peak of a throttle instability, at each
// tick of an incidence instability and when its afterburner lights: the
// instability (or, at the light-off, the afterburner's boundary risk) plus
// a bonus of 2 at sea level to 10 from 15000 ft up is its chance in
// percent. A pop stalled engine bangs twice a second; each bang may flame
// it out, the likelier the more bangs and the faster the engine (none at
// 55 % or below, where the pop stall ends). The stall takes 10 to 30 % of
// the engine's speed, drawn at its onset, and puts out the afterburner.
#include <cmath>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/failures/malfunction_parts.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "platform/crt.h"

namespace {

constexpr int kMixture = 267;  // GENERAL ENG MIXTURE LEVER POSITION, percent

// Counts the tenths of a second of the clock: the bangs come at the counts
// 1 and 6, the stall sound's pulse at 1, 4 and 7 (held between counts).
void CountTenths() {
    EngineMalfunctionState& m = g_engineMalfunction;
    const double tenth = std::floor(10.0 * g_simState.zuluTime);
    m.bangPulse = 0.0;
    if (tenth != m.previousTenth) {
        m.tenthCounter += 1.0;
        const double n = m.tenthCounter;
        m.bangPulse = n == 1.0 || n == 6.0 ? 1.0 : 0.0;
        g_engineModel.soundPulse = n == 1.0 || n == 4.0 || n == 7.0 ? 1.0 : 0.0;
        if (n > 9.0) m.tenthCounter = 0.0;
    }
    m.previousTenth = tenth;
}

void Draw(int i) {
    const EngineState& e = g_engines[i];
    EngineMalfunctionUnit& m = g_engineMalfunctions[i];
    m.stallDrawn = 0.0;
    if (g_failureOptions.realisticEnginesOn != 1.0 || !(e.combustionTime > 4.0)) return;
    if (m.instabilityPeak > 0.0 || g_engineMalfunction.incidenceTick > 0.0 || m.afterburnerLightOff > 0.0) {
        m.stallDraw = crt::rand() % 100 + 1;
        m.stallDrawn = 1.0;
    }
}

void Bangs(int i) {
    EngineState& e = g_engines[i];
    EngineMalfunctionUnit& m = g_engineMalfunctions[i];
    if (!(e.popStall == 1.0 && e.combustion == 1.0 && e.engineSpeed > 55.0)) {
        m.bangCount = 0.0;
        e.popStall = 0.0;
        return;
    }
    if (g_engineMalfunction.bangPulse != 1.0) return;
    m.bangCount += 1.0;
    const int r = crt::rand() % 15 + 1;
    if (InterpolateLinear(e.engineSpeed, 55.0, 85.0, 0.0, 1.0) * m.bangCount > r) {
        e.combustion = 0.0;
        CallSetEngineVarSC(kMixture, i + 1, 0.0);
        e.popStall = 0.0;
    }
}

void SpeedFactor(int i, double dt) {
    EngineState& e = g_engines[i];
    EngineMalfunctionUnit& m = g_engineMalfunctions[i];
    if (e.popStall > m.previousPopStall) m.depthDraw = crt::rand() % 10 + 1;
    m.previousPopStall = e.popStall;
    const double target =
        Clamp(1.0 - InterpolateLinear(m.depthDraw, 0.0, 10.0, 0.1, 0.3) * e.popStall, 0.7, 1.0);
    e.popStallFactor = EngineLag(m.popStallTarget, e.popStallFactor, target, 0.25, dt);
}

}  // namespace

// Only a draw of this frame counts: the draw is what spares an engine in
// its first 4 s of burning.
bool CompressorInstability(int i, double bonus) {
    const EngineState& e = g_engines[i];
    const EngineMalfunctionUnit& m = g_engineMalfunctions[i];
    if (m.stallDrawn != 1.0) return false;
    const double s = m.stallDraw;
    const double tick = g_engineMalfunction.incidenceTick;
    const double ab = g_engineModel.afterburnerBoundaryRisk;
    return (e.throttleInstability > 0.0 && bonus + m.instabilityPeak >= s && m.instabilityPeak > 0.0) ||
           (tick > 0.0 && e.incidenceInstability + bonus >= s && e.incidenceInstability > 0.0) ||
           (m.afterburnerLightOff > 0.0 && bonus + ab >= s && ab > 0.0);
}

void RunPopStalls(const EngineFrameValues& f) {
    CountTenths();
    const double bonus = InterpolateLinear(g_airData.planeAltitudeFt, 0.0, 15000.0, 2.0, 10.0);
    for (int i = 0; i < 2; ++i) {
        EngineState& e = g_engines[i];
        Draw(i);
        if (g_failureOptions.realisticEnginesOn == 1.0 && e.combustion == 1.0 &&
            CompressorInstability(i, bonus))
            e.popStall = 1.0;
        Bangs(i);
        SpeedFactor(i, f.dt);
    }
}
