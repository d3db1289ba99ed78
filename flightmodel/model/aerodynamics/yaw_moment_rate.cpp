// dr/dt, about the down axis, with the roll acceleration it couples to
// estimated from the previous yaw acceleration, kept in L:RDOT_AFM.
#include "flightmodel/model/aerodynamics/aero_coefficients.h"
#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/aerodynamics/equations_of_motion.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

using namespace airframe;

double YawMomentRate(const BodyState& y, const StageCoefficients& c) {
    const auto [u, v, w, p, q, r] = y;
    const SimState& s = g_simState;
    const MassProperties& I = g_massProperties;
    const RollYawMoments& m = c.moments;
    const double previousYawAcc = CallGetSimVarValue('L', "RDOT_AFM", "enum");
    const double rollAccEstimate = (previousYawAcc * I.Ixz + m.L - (I.Izz - I.Iyy) * q * r + I.Ixz * p * q) /
                                   Clamp(I.Ixx, 100.0, 1000000.0);
    const double Nf = (rollAccEstimate - q * r) * I.Ixz + (I.Ixx - I.Iyy) * p * q + m.N;
    const double IzzC = Clamp(I.Izz, 100.0, 1000000.0);
    const double drdt = s.onGround == 0.0 ? Nf / IzzC : Nf / IzzC + g_dynamics.yawAccSampled;

    // The published coefficient counts only our thrust beyond the simulator's own.
    const double Q = g_airData.dynamicPressurePa;
    CallSetLVarValue(
        "CNTOT", "enum",
        ((ThrustLeftN() - s.thrustLeftN) * kThrustArmM - (ThrustRightN() - s.thrustRightN) * kThrustArmM) /
                (Clamp(Q, 1.0, 1000000.0) * kWingAreaM2 * kSpanM) +
            m.Cn);
    CallSetLVarValue("RDOT_AFM", "enum", drdt);
    return drdt;
}
