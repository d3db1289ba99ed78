// The start sequence of an engine that does not burn, while the DC bus has
// power: the start button arms the igniters for 30 s; so does advancing the
// throttle to the top of the non-afterburning range (0.85) without it, an
// attempt that retarding the lever below 0.85 abandons, and the next one
// needs the lever below 0.85 once more. The start ends by light-off, by the
// 30 s limit, by losing the DC bus or by an abandoned throttle burst.
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "interface/prx_data_block.h"

namespace {

constexpr double kBurstLever = 0.85;
constexpr double kStartS = 30.0;

void Stop(EngineStartUnit& u) { u.burst = u.startArmed = u.ignition = u.elapsed = 0.0; }

void Sequence(int i, double bus) {
    EngineStartUnit& u = g_engineStartUnits[i];
    const EngineState& e = g_engines[i];
    const double now = g_simState.zuluTime;
    if (g_engineStart.startButton[i] * bus == 1.0) {
        u.startArmed = 1.0;
        u.startTime = now;
    } else {
        const double lever = e.powerLever * e.runFlag;
        if (u.startArmed == 0.0 && u.burst == 0.0 && u.burstLatch == 0.0 && lever >= kBurstLever) {
            u.burst = u.burstLatch = 1.0;
            u.startTime = now;
        }
        if (u.startArmed == 1.0 && lever >= kBurstLever) u.burst = 1.0;
        if (u.burst == 1.0 && lever < kBurstLever) {
            Stop(u);
            u.burstLatch = 0.0;
        }
        if (u.burstLatch == 1.0 && u.burst == 0.0 && lever < kBurstLever) u.burstLatch = 0.0;
    }
    if ((u.startArmed == 1.0 || u.burst == 1.0) && u.elapsed <= kStartS) {
        u.elapsed = now - u.startTime;
        u.ignition = e.runFlag;
    } else {
        Stop(u);
    }
}

}  // namespace

void RunStartSequence(const EngineFrameValues&) {
    const double bus = g_prxData.busPower[2];
    for (int i = 0; i < 2; ++i) {
        if (bus == 1.0 && g_engines[i].combustion == 0.0) {
            Sequence(i, bus);
        } else {
            Stop(g_engineStartUnits[i]);
            g_engineStartUnits[i].burstLatch = 0.0;
        }
    }
}
