// dv/dt, along the right axis.
#include <cmath>

#include "flightmodel/model/aerodynamics/aero_coefficients.h"
#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/aerodynamics/equations_of_motion.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

using namespace airframe;

double SideForceRate(double u, double v, double w, double p, double q, double r) {
    (void)q;
    const SimState& s = g_simState;
    const AirFlow f = AirFlowOf(u, v, w);
    CallSetLVarValue("vx_true", "number", f.du);
    CallSetLVarValue("vy_true", "number", f.dv);
    CallSetLVarValue("betadeg", "number", f.betaDeg);

    const double m = s.totalWeightKg;
    const double mc = Clamp(m, 100.0, 1000000.0);
    const double Fy = SideForceCoefficient(f) * g_airData.dynamicPressurePa * kWingAreaM2;
    const double Ky = m * (kGravity * std::sin(s.bankRad) * std::cos(s.pitchRad) - u * r + w * p);
    return (Ky + Fy) / mc * (1.0 - s.onGround) + (Fy / mc + g_dynamics.aySampled) * s.onGround;
}
