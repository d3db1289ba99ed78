// du/dt, along the forward axis.
#include <cmath>

#include "flightmodel/model/aerodynamics/aero_coefficients.h"
#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/aerodynamics/equations_of_motion.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

using namespace airframe;

// Sums the forces along the forward axis into du/dt by one of two formulas: in the air from
// gravity, the rotation terms, aerodynamic force and thrust, on the ground as additions to the
// sampled acceleration. The last evaluation's result stays in AX_EDO.
double AxialForceRate(const BodyState& y, const StageCoefficients& c) {
    const auto [u, v, w, p, q, r] = y;
    const SimState& s = g_simState;
    const double Cx = c.body.Cx;
    const double m = s.totalWeightKg;
    // Used as the divisor only, so a zero weight cannot divide by zero; gravity and the rotation
    // terms keep the unclamped m.
    const double mc = Clamp(m, 100.0, 1000000.0);
    const double Q = g_airData.dynamicPressurePa;
    const double TL = ThrustLeftN();
    const double TR = ThrustRightN();
    double dudt;
    if (s.onGround == 0.0) {
        dudt = (m * (v * r - w * q - kGravity * c.frame.sinPitch) + Q * kWingAreaM2 * Cx + TL + TR) / mc;
    } else {
        // The simulator's thrust is already in its accelerations: only ours
        // beyond it counts. Rolling resistance grows from 0 at 0.1 m/s to
        // 0.5 m/s2 at 10 m/s.
        const double su = Sign(u);
        // Gravity and the rotation terms are left out because axSampled stands in for them. The
        // factor su makes rolling resistance oppose backward motion too.
        dudt = (Q * kWingAreaM2 * Cx + (TL + TR) - (s.thrustRightN + s.thrustLeftN)) / mc +
               g_dynamics.axSampled - su * g_landingGear.gearDragAccel -
               su * ((Clamp(std::fabs(u), 0.1, 10.0) - 10.0) * 0.050505050505050504 + 0.5);
    }
    CallSetLVarValue("AX_EDO", "number", dudt);
    return dudt;
}
