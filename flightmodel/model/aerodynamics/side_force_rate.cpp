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

// Adds gravity and the rotating-axes terms to the aerodynamic side force and divides by the mass.
// Each call also publishes the flow's du, dv and betaDeg as L:vars.
double SideForceRate(const BodyState& y, const StageCoefficients& c) {
    const auto [u, v, w, p, q, r] = y;
    const SimState& s = g_simState;
    const AirFlow& f = c.flow;
    CallSetLVarValue("vx_true", "number", f.du);
    CallSetLVarValue("vy_true", "number", f.dv);
    CallSetLVarValue("betadeg", "number", f.betaDeg);

    const double m = s.totalWeightKg;
    const double mc = Clamp(m, 100.0, 1000000.0);
    const double Fy = c.CY * g_airData.dynamicPressurePa * kWingAreaM2;
    const double Ky = m * (kGravity * c.frame.sinBank * c.frame.cosPitch - u * r + w * p);
    // At onGround 0 both forces count; at 1 Ky drops out and the sampled acceleration is added
    // instead. The clamped mc keeps a zero weight from dividing by zero.
    return (Ky + Fy) / mc * (1.0 - s.onGround) + (Fy / mc + g_dynamics.aySampled) * s.onGround;
}
