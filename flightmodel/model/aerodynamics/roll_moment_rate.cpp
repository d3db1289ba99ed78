// dp/dt, about the forward axis. In the air the roll and yaw equations are
// coupled through the product of inertia: the yaw acceleration they need is
// estimated from the previous roll acceleration, kept in L:PDOT_AFM.
#include "flightmodel/model/aerodynamics/aero_coefficients.h"
#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/aerodynamics/equations_of_motion.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

double RollMomentRate(const BodyState& y, const StageCoefficients& c) {
    const auto [u, v, w, p, q, r] = y;
    const MassProperties& I = g_massProperties;
    const RollYawMoments& m = c.moments;
    const double IxxC = Clamp(I.Ixx, 100.0, 1000000.0);
    double dpdt;
    if (g_simState.onGround == 0.0) {
        const double previousRollAcc = CallGetSimVarValue('L', "PDOT_AFM", "enum");
        const double yawAccEstimate = ((previousRollAcc - q * r) * I.Ixz + (I.Ixx - I.Iyy) * p * q + m.N) /
                                      Clamp(I.Izz, 100.0, 1000000.0);
        dpdt = (yawAccEstimate * I.Ixz + m.L - (I.Izz - I.Iyy) * q * r + I.Ixz * p * q) / IxxC;
    } else {
        dpdt = (m.L + g_landingGear.gearRollMoment) / IxxC + g_dynamics.rollAccSampled;
    }
    CallSetLVarValue("CLTOT", "enum", m.Cl);
    CallSetLVarValue("PDOT_AFM", "enum", dpdt);
    return dpdt;
}
