// Intake quality: the air reaching the compressor degrades at high angles of
// attack and sideslip, down to 5 % at 70 degrees, and follows with a lag of
// 2 s. It scales the windmilling speed.
#include <cmath>

#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

void RunIntakeQuality(const EngineFrameValues& f) {
    EngineModelState& m = g_engineModel;
    const double alpha = InterpolateLinear(std::fabs(g_simState.alphaDeg), 5.0, 70.0, 1.0, 0.05);
    const double beta = InterpolateLinear(std::fabs(g_simState.betaDeg), 5.0, 70.0, 1.0, 0.05);
    const double q = Clamp(alpha, 0.05, beta);
    m.intakeQuality = Clamp(EngineLag(m.intakeInput, m.intakeQuality, q, 2.0, f.dt), 0.0, 1.0);
}
