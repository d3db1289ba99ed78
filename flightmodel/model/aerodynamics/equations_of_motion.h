// The aircraft's equations of motion in body axes (x forward, y right,
// z down): one derivative function per component of the body state, each
// given the state and the coefficient build-ups at it (which a Runge-Kutta
// stage makes once for all six), and Rk4Step, which advances all six
// together. In the air they are the rigid-body equations with the
// aircraft's own aerodynamics and thrust; on the ground they add the
// simulator's sampled accelerations, so that its ground handling stays in
// charge of the wheels. Each function publishes its coefficient or
// acceleration as a named variable; L:PDOT_AFM and L:RDOT_AFM carry the last
// roll and yaw accelerations from one evaluation to the next.
#pragma once

#include "flightmodel/model/aerodynamics/aero_coefficients.h"
#include "flightmodel/model/aerodynamics/aerodynamics_records.h"

double AxialForceRate(const BodyState& y, const StageCoefficients& c);   // du/dt
double SideForceRate(const BodyState& y, const StageCoefficients& c);    // dv/dt
double NormalForceRate(const BodyState& y, const StageCoefficients& c);  // dw/dt
double RollMomentRate(const BodyState& y, const StageCoefficients& c);   // dp/dt
double PitchMomentRate(const BodyState& y, const StageCoefficients& c);  // dq/dt
double YawMomentRate(const BodyState& y, const StageCoefficients& c);    // dr/dt

struct Rk4Result {
    BodyState state;  // the state one step h later
    BodyState rates;  // du/dt .. dr/dt at the start (the first stage)
};

// One classical fourth-order Runge-Kutta step of length h in the frame's
// conditions.
Rk4Result Rk4Step(const BodyState& y, double h, const FrameConditions& frame);
