// Engine speed: the simulator's corrected N2 made physical again. On a hot
// day the engine turns faster at full power than its corrected speed says,
// on a cold day slower; at 50 % the correction is the low-speed factor, at
// 100 % the high-speed one. Bearing damage and pop stalls slow it further.
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

void RunEngineSpeed(const EngineFrameValues& f) {
    const double dT = f.ramTempDeviationK;
    const double hi =
        dT < 0.0 ? InterpolateLinear(dT, -60.0, 0.0, 0.99, 1.0) : InterpolateLinear(dT, 0.0, 70.0, 1.0, 1.04);
    const double lo = dT < 0.0 ? InterpolateLinear(dT, -60.0, 0.0, 0.92, 1.0) : 1.0;
    const char* const kCorrectedN2[2] = {"TURB ENG CORRECTED N2:1", "TURB ENG CORRECTED N2:2"};
    for (int i = 0; i < 2; ++i) {
        EngineState& e = g_engines[i];
        const double c = CallGetSimVarValue('A', kCorrectedN2[i], "percent");
        e.correctedN2 = c;
        e.engineSpeed =
            c * InterpolateLinear(c, 50.0, 100.0, lo, hi) * e.bearingDamageFactor * e.popStallFactor;
    }
}
