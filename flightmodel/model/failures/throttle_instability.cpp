// Throttle instability: moving a lever faster than 1.5 per second (a full
// sweep in under two thirds of a second) makes the engine unstable, the
// more so the nearer the aircraft flies to the compressor-stall boundary.
// The peak is the crest of the instability, taken in the frame after it,
// once per movement: a pop stall may start then.
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/failures/malfunction_parts.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

void RunThrottleInstability(const EngineFrameValues& f) {
    for (int i = 0; i < 2; ++i) {
        EngineState& e = g_engines[i];
        EngineMalfunctionUnit& m = g_engineMalfunctions[i];
        const double rate = f.dt > 0.0 ? (e.powerLever - m.previousLever) / f.dt : 0.0;
        m.previousLever = e.powerLever;
        m.leverRateLagged = EngineLag(m.leverRate, m.leverRateLagged, rate, 0.25, f.dt);
        const double previous = e.throttleInstability;
        const double u =
            InterpolateLinear(m.leverRateLagged, 1.5, 3.0, 0.0, 10.0) * g_engineMalfunction.stallBoundaryRisk;
        e.throttleInstability = u;
        if (u > 0.0 && u < previous && m.peakLatch == 0.0) {
            m.instabilityPeak = previous;
            m.peakLatch = 1.0;
        } else {
            m.instabilityPeak = 0.0;
        }
        if (u == 0.0) m.peakLatch = 0.0;
    }
}
