// The pieces the six derivative functions share: the air-relative flow of a
// state and the coefficient build-ups over it. Every function recomputes
// them from its own arguments.
#pragma once

#include "flightmodel/model/helpers/units.h"

namespace airframe {
inline constexpr double kWingAreaM2 = 15.79;
inline constexpr double kSpanM = 7.6962;
inline constexpr double kMeanChordM = 2.356;
inline constexpr double kThrustArmM = 0.26924;  // lateral arm of each engine
}  // namespace airframe

// The flow relative to the air mass, from the body velocities.
struct AirFlow {
    double du, dv, dw;      // m/s
    double V;               // m/s, at least 0.0001
    double s;               // 1 with the flow from ahead, -1 from behind
    double alpha, beta;     // rad
    double alphaPrincipal;  // deg, -90..90
    double absAlpha;        // deg, 0..90
    double alphaFull;       // deg, -180..180, continuous over the full circle
    double betaDeg;
};

AirFlow AirFlowOf(double u, double v, double w);

// The mean flap angle, from the flight controls.
double AverageFlapDeg();

// The lift build-up; flapAndStabLift is the flaps' and the stabilator's
// share without ground effect or the stabilator's ground factor.
struct Lift {
    double CL;
    double flapAndStabLift;
};
Lift LiftOf(const AirFlow& f);
double DragCoefficient(const AirFlow& f);

// The lift and drag turned into the body axes.
struct BodyForceCoefficients {
    double Cx, Cz;
};
BodyForceCoefficients BodyForceCoefficientsOf(const AirFlow& f, double CL, double CD);

double SideForceCoefficient(const AirFlow& f);

// The rolling and yawing moments (N m) at rates p, q, r: the aerodynamic
// ones and, in the yawing moment, the engines' thrust and rotor momentum.
struct RollYawMoments {
    double Cl, Cn;
    double L, N;
};
RollYawMoments RollYawMomentsOf(const AirFlow& f, double p, double q, double r);

// The engines' thrust (N) and their summed rotor momentum per rad/s.
double ThrustLeftN();
double ThrustRightN();
double RotorMomentum();
