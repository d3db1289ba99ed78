// Near the ground the wing's downwash is squeezed: more lift per angle of
// attack, more flap drag, a weaker stabilator and stronger pitch damping.
// The factors take effect in the next frame's integration.
#include "flightmodel/model/aerodynamics/aero_coefficients.h"
#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/aerodynamics/flight_model_parts.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

void UpdateGroundEffectFactors() {
    FlightDynamicsState& d = g_dynamics;
    // Height of the wing above the ground, ft: the gear holds it 3 ft up.
    const double h = Clamp(g_simState.heightAglFt - 3.0, 0.0001, 1000000.0);
    const double e = Clamp((1.0 / (h / 25.25 + 0.1) - 1.0) * 0.03333333333333334, 0.0, 0.30000000000000004);
    const double G = Clamp(e * 1.4 + 1.0, 1.0, 1.3);
    const double avgFlap = AverageFlapDeg();

    d.flapDragPerDeg =
        InterpolateLinear(avgFlap, 20.25, 45.0, 0.00085, 0.00174) * InterpolateLinear(G, 1.0, 1.3, 1.0, 1.1);
    d.stabLiftFactor = InterpolateLinear(G, 1.0, 1.2, 1.0, 0.7);
    // A step at 105 kt, not a ramp.
    d.stabPitchFactor = G > 1.0 && g_airData.kcasKt >= 105.0 ? 0.8 : 1.0;
    d.pitchDampFactor = InterpolateLinear(G, 1.0, 1.2, 1.0, 2.0);
    CallSetLVarValue("ground_eff", "enum", G);
    // With the flaps down the wing already works harder: less to gain.
    d.groundEffectFactor = Clamp(e * 1.4 + 1.0, 1.0, InterpolateLinear(avgFlap, 27.0, 45.0, 1.3, 1.15));
    CallSetLVarValue("ground_eff1", "enum", d.groundEffectFactor);
}
