// Oil pressure: each engine's pump has its own small offset, drawn once per
// module life; the pressure rises with engine speed to about 50 psi at 90 %
// and drops with the oil quantity and the oil supply under negative g.
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "platform/crt.h"

void DrawOilPressureOffsets() {
    // A tenth of a whole draw, in psi; an offset drawn as 0 is drawn again.
    for (EngineState& e : g_engines)
        if (e.oilPressureOffset == 0.0) e.oilPressureOffset = (crt::rand() % 40) / 10.0;
    CallSetLVarValue("deltaoil1", "enum", g_engines[0].oilPressureOffset);
}

// Runs before the engine speed, so it uses the previous frame's speed.
void SetOilPressures() {
    for (EngineState& e : g_engines) {
        const double o = e.oilPressureOffset;
        const double speed = e.engineSpeed;
        const double base = speed < 50.0 ? InterpolateLinear(speed, 0.0, 50.0, 0.0, o + 6.0)
                                         : InterpolateLinear(speed, 50.0, 90.0, o + 6.0, o + 49.0);
        e.oilPressurePsi = base * e.oilQuantityFactor * g_engineModel.oilSupply;
    }
}
