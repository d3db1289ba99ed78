// dw/dt, along the down axis.
#include <cmath>

#include "flightmodel/model/aerodynamics/aero_coefficients.h"
#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/aerodynamics/equations_of_motion.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

using namespace airframe;

// Sums gravity, the rotation terms and the aerodynamic force along the down axis into dw/dt, with
// no share from thrust. On the ground azSampled takes the place of gravity and rotation, so Kz
// goes unused there.
double NormalForceRate(const BodyState& y, const StageCoefficients& c) {
    const auto [u, v, w, p, q, r] = y;
    const SimState& s = g_simState;
    const Lift& lift = c.lift;
    const double Cz = c.body.Cz;
    const double m = s.totalWeightKg;
    const double mc = Clamp(m, 100.0, 1000000.0);
    const double Kz = m * (kGravity * c.frame.cosBank * c.frame.cosPitch + u * q - v * p);
    const double Fz = g_airData.dynamicPressurePa * kWingAreaM2 * Cz;
    const double dwdt = s.onGround == 0.0 ? (Kz + Fz) / mc : Fz / mc + g_dynamics.azSampled;
    // Taking the rotation terms back out leaves, in the air, gravity plus aerodynamic force per
    // mass: steady level flight gives 0, not 1 g.
    CallSetLVarValue("AZ_EDO", "number", dwdt - u * q + v * p);
    CallSetLVarValue("CLFD", "number", lift.flapAndStabLift);
    CallSetLVarValue("CLODE", "number", lift.CL);
    return dwdt;
}
