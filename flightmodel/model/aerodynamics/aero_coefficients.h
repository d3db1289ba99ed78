// The pieces the six derivative functions share: the air-relative flow of a
// state and the coefficient build-ups over it. A Runge-Kutta stage builds
// them once from its state and hands them to all six functions; the factors
// that depend on Mach alone are looked up once per frame.
#pragma once

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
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
    double sinAlpha, cosAlpha, cosBeta;
    double alphaPrincipal;  // deg, -90..90
    double absAlpha;        // deg, 0..90
    double alphaFull;       // deg, -180..180, continuous over the full circle
    double betaDeg;
};

AirFlow AirFlowOf(double u, double v, double w);

// The Mach factors of the coefficients (the tables named D... after the
// coefficient each scales) and the two coefficients that depend on Mach
// alone, at one Mach number.
struct MachFactors {
    double DCL, DCDAOA, CD0, DCYBETA, DCYDR, DCLP, DCLBETA, DCLDA, DCLDR, DCNR, DCNBETA, DCNDR, DCNDA, DCMQ,
        CM0, DCMDE;
};
MachFactors MachFactorsAt(double mach);

// What holds over the integration of a frame: the Mach factors and the
// sines and cosines of the sampled attitude.
struct FrameConditions {
    MachFactors mach;
    double sinPitch, cosPitch, sinBank, cosBank;
};
// At the air data's Mach number and the frame's attitude.
FrameConditions FrameConditionsNow();

// The mean flap angle, from the flight controls.
double AverageFlapDeg();

// The lift build-up; flapAndStabLift is the flaps' and the stabilator's
// share without ground effect or the stabilator's ground factor.
struct Lift {
    double CL;
    double flapAndStabLift;
};
Lift LiftOf(const AirFlow& f, const MachFactors& k);
double DragCoefficient(const AirFlow& f, const MachFactors& k);

// The lift and drag turned into the body axes.
struct BodyForceCoefficients {
    double Cx, Cz;
};
BodyForceCoefficients BodyForceCoefficientsOf(const AirFlow& f, double CL, double CD);

double SideForceCoefficient(const AirFlow& f, const MachFactors& k);

// The rolling and yawing moments (N m) at rates p, q, r: the aerodynamic
// ones and, in the yawing moment, the engines' thrust and rotor momentum.
struct RollYawMoments {
    double Cl, Cn;
    double L, N;
};
RollYawMoments RollYawMomentsOf(const AirFlow& f, const MachFactors& k, double p, double q, double r);

// Everything the six derivative functions share at one state: built once
// per Runge-Kutta stage.
struct StageCoefficients {
    FrameConditions frame;
    AirFlow flow;
    Lift lift;
    BodyForceCoefficients body;  // from the lift and the drag
    double CY;
    RollYawMoments moments;
};
StageCoefficients StageCoefficientsAt(const BodyState& y, const FrameConditions& frame);

// The engines' thrust (N) and their summed rotor momentum per rad/s.
double ThrustLeftN();
double ThrustRightN();
double RotorMomentum();
