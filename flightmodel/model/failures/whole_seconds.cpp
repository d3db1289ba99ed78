// The failure model counts time in whole seconds of the simulation clock:
// the per-second draws and the counted failure times follow it, so a clock
// stepped back counts negative. Passing midnight counts forward, and a clock
// that reads no finite time counts no time.
#include <cmath>

#include "flightmodel/model/failures/failure_parts.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

void CountWholeSeconds() {
    FailureModelState& m = g_failureModel;
    const double second = std::floor(g_simState.zuluTime);
    if (!std::isfinite(second)) {
        m.secondsElapsed = 0.0;
        return;
    }
    m.secondsElapsed = ZuluSecondsSince(second, m.lastWholeSecond);
    m.lastWholeSecond = second;
}
