// One flight-model frame: the twelve steps in their fixed order, each to
// completion, then the write-back of the motion. Nothing runs before a
// successful DLLStart or after DLLStop.
#include <cmath>

#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/sound/sound_steps.h"
#include "interface/mod_exports.h"

namespace {
// A negative or non-finite time step is a frame without time: every step
// runs, nothing integrates and every lag holds, as for dt = 0.
double FrameStep(double dt) { return std::isfinite(dt) && dt > 0.0 ? dt : 0.0; }
}  // namespace

int SimFrameCallback(double dt) {
    if (!g_shell.started) return 0;
    const double step = FrameStep(dt);
    ReadSimState(step);
    EngineFrame();
    FlightModelFrame(step);
    FlightControlFrame();
    ReadMassProperties();
    FailureFrame();
    CommandedFailureFrame();
    LandingGearFrame();
    SoundEventFrame();
    ElectricalOxygenFrame();
    AirDataFrame();
    AdvisoryFrame();
    WriteBackMotion();
    return 0;
}
