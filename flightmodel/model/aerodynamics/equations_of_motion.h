// The aircraft's equations of motion in body axes (x forward, y right,
// z down): one derivative function per component of the body state, each
// rebuilding the air-relative flow and the aerodynamic coefficients from the
// state it is given, and Rk4Step, which advances all six together. In the
// air they are the rigid-body equations with the aircraft's own
// aerodynamics and thrust; on the ground they add the simulator's sampled
// accelerations, so that its ground handling stays in charge of the wheels.
// Each function publishes its coefficient or acceleration as a named
// variable; L:PDOT_AFM and L:RDOT_AFM carry the last roll and yaw
// accelerations from one evaluation to the next.
#pragma once

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"

double AxialForceRate(double u, double v, double w, double p, double q, double r);   // du/dt
double SideForceRate(double u, double v, double w, double p, double q, double r);    // dv/dt
double NormalForceRate(double u, double v, double w, double p, double q, double r);  // dw/dt
double RollMomentRate(double u, double v, double w, double p, double q, double r);   // dp/dt
double PitchMomentRate(double u, double v, double w, double p, double q, double r);  // dq/dt
double YawMomentRate(double u, double v, double w, double p, double q, double r);    // dr/dt

struct Rk4Result {
    BodyState state;  // the state one step h later
    BodyState rates;  // du/dt .. dr/dt at the start (the first stage)
};

// One classical fourth-order Runge-Kutta step of length h.
Rk4Result Rk4Step(const BodyState& y, double h);
