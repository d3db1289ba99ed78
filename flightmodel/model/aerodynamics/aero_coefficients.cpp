// The air-relative flow and the coefficient build-ups of the equations of
// motion. The sums and products keep the order of the aircraft's model:
// several results are compared to the last digit.
#include "flightmodel/model/aerodynamics/aero_coefficients.h"

#include <cmath>
#include <numbers>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/model/tables/aero_tables.h"

using namespace airframe;

namespace {

// The tables must be built before anything below runs, since their pointers are used unchecked.
const AeroTables& T() { return g_aeroTables; }

// Effectiveness of the flaps, 1.0 at 27 degrees falling to 0.825 at 45.
double FlapFactor(double avgFlap) {
    // The line is written from its 45-degree end: at 36 degrees it gives 0.825 + 9 * 0.00972 =
    // 0.9125. Clamping holds 1.0 below 27.
    return 0.825 - (Clamp(avgFlap, 27.0, 45.0) - 45.0) * 0.009722222222222224;
}

// The wing's lift falls away with the angle of attack: 1.0 up to 14 degrees, 0.2 at 50.
double StallFactor(double absAlpha) {
    // At 32 degrees the factor is 0.2 + 18 * 0.0222 = 0.6.
    return 0.2 - (Clamp(absAlpha, 14.0, 50.0) - 50.0) * 0.022222222222222223;
}

// Aileron roll effectiveness: 1.0 up to 32.5 degrees of deflection, 0.8 at 60.
double AileronFactor(double x) {
    // The sign of the deflection is dropped, so both directions lose effect alike; 46.25 degrees
    // gives 0.9.
    return 0.8 - (Clamp(std::fabs(x), 32.5, 60.0) - 60.0) * 0.007272727272727271;
}

}  // namespace

// Turns body velocities into flow relative to the air. The wind components pair up as u with Z, v
// with X and w with Y, so swapping them would turn the wind.
AirFlow AirFlowOf(double u, double v, double w) {
    const AirDataState& air = g_airData;
    AirFlow f{};
    f.du = u - air.windZ;
    f.dv = v - air.windX;
    f.dw = w - air.windY;
    // The lower bound keeps the divisions by V finite at standstill, here for beta and in
    // RollYawMomentsOf for the rates.
    f.V = Clamp(std::sqrt(f.du * f.du + f.dv * f.dv + f.dw * f.dw), 0.0001, 1000000.0);
    f.s = f.du >= 0.0 ? 1.0 : -1.0;
    // The magnitude of du is clamped and its sign put back, so du = 0 does not divide by zero. A
    // du of 100 with dw of 10 gives 5.7 degrees; a du of -100 gives -5.7, which alphaFull turns
    // into 174.3.
    f.alpha = std::atan(f.dw / (Clamp(std::fabs(f.du), 0.0001, 1000000.0) * f.s));
    f.beta = std::asin(f.dv / f.V);
    f.sinAlpha = std::sin(f.alpha);
    f.cosAlpha = std::cos(f.alpha);
    f.cosBeta = std::cos(f.beta);
    f.alphaPrincipal = f.alpha * kRadToDeg;
    f.absAlpha = std::fabs(f.alphaPrincipal);
    // With the flow from behind the angle continues past +-90 towards +-180.
    if (f.du >= 0.0)
        f.alphaFull = f.alphaPrincipal;
    else if (f.dw >= 0.0)
        f.alphaFull = f.alphaPrincipal + 180.0;
    else
        f.alphaFull = f.alphaPrincipal - 180.0;
    f.betaDeg = f.beta * kRadToDeg;
    return f;
}

// These factors depend on Mach alone, so the tables' second input is a constant 0.0.
MachFactors MachFactorsAt(double M) {
    const AeroTables& t = T();
    MachFactors k{};
    k.DCL = t.DCL->Lookup(M, 0.0);
    k.DCDAOA = t.DCDAOA->Lookup(M, 0.0);
    k.CD0 = t.CD0->Lookup(M, 0.0);
    k.DCYBETA = t.DCYBETA->Lookup(M, 0.0);
    k.DCYDR = t.DCYDR->Lookup(M, 0.0);
    k.DCLP = t.DCLP->Lookup(M, 0.0);
    k.DCLBETA = t.DCLBETA->Lookup(M, 0.0);
    k.DCLDA = t.DCLDA->Lookup(M, 0.0);
    k.DCLDR = t.DCLDR->Lookup(M, 0.0);
    k.DCNR = t.DCNR->Lookup(M, 0.0);
    k.DCNBETA = t.DCNBETA->Lookup(M, 0.0);
    k.DCNDR = t.DCNDR->Lookup(M, 0.0);
    k.DCNDA = t.DCNDA->Lookup(M, 0.0);
    k.DCMQ = t.DCMQ->Lookup(M, 0.0);
    k.CM0 = t.CM0->Lookup(M, 0.0);
    k.DCMDE = t.DCMDE->Lookup(M, 0.0);
    return k;
}

// Gathers what depends on Mach and attitude but not on BodyState, so one result can serve several
// calls of StageCoefficientsAt.
FrameConditions FrameConditionsNow() {
    const SimState& s = g_simState;
    FrameConditions frame{};
    frame.mach = MachFactorsAt(g_airData.mach);
    frame.sinPitch = std::sin(s.pitchRad);
    frame.cosPitch = std::cos(s.pitchRad);
    frame.sinBank = std::sin(s.bankRad);
    frame.cosBank = std::cos(s.bankRad);
    return frame;
}

double AverageFlapDeg() { return (g_flightControls.leftFlapDeg + g_flightControls.rightFlapDeg) * 0.5; }

Lift LiftOf(const AirFlow& f, const MachFactors& k) {
    const FlightControlOutputs& c = g_flightControls;
    const FlightDynamicsState& d = g_dynamics;
    const double de = c.stabilatorDeg;
    const double das = c.aileronMeanDeg;
    const double avgFlap = AverageFlapDeg();
    const double kA = StallFactor(f.absAlpha);
    // The table value is a slope per degree of flap, so retracted flaps add nothing whatever the
    // table holds.
    const double flapLift = avgFlap * T().CLTEF->Lookup(f.absAlpha, avgFlap) * FlapFactor(avgFlap) * kA;
    // The table is read by the size of the deflection; the direction comes back when the result is
    // multiplied by de.
    const double clde = T().CLDE->Lookup(f.absAlpha, std::fabs(de));
    Lift lift{};
    lift.CL = (flapLift + k.DCL * T().CL0->Lookup(f.alphaFull, 0.0) + d.stabLiftFactor * clde * de +
               das * T().CLTEF->Lookup(f.absAlpha, std::fabs(das)) * kA * 0.4) *
              d.groundEffectFactor;
    // This partial sum leaves out the ground effect and stabLiftFactor, so it is not simply a part
    // of CL.
    lift.flapAndStabLift = flapLift + de * clde;
    return lift;
}

double DragCoefficient(const AirFlow& f, const MachFactors& k) {
    const FlightControlOutputs& c = g_flightControls;
    const double flapDrag = g_dynamics.flapDragPerDeg;
    const double de = c.stabilatorDeg;
    // Each engine that does not burn adds 0.007 to 0.0095 of windmilling drag.
    const double enginesOut = 2.0 - g_engines[0].combustion - g_engines[1].combustion;
    // Mean aileron droop drags like flap, at the same rate per degree. The windmilling term is
    // 0.007 per stopped engine at zero angle of attack and 0.0095 from 10 degrees up; with both
    // combustion values at 1 it vanishes.
    return std::fabs(c.aileronMeanDeg) * flapDrag + k.DCDAOA * T().CDAOA->Lookup(f.absAlpha, 0.0) + k.CD0 +
           de * T().CDDE->Lookup(f.absAlpha, std::fabs(de)) + c.speedBrakeDeg * 0.000666 +
           AverageFlapDeg() * flapDrag + g_simState.gearRightPosition * 0.03 +
           enginesOut * ((Clamp(f.absAlpha, 0.0, 10.0) - 10.0) * 0.00024999999999999995 + 0.0095);
}

// Rotates lift and drag from the flow's axes into the body's, longitudinal first, then vertical.
// At zero alpha and beta the result is {-CD, -CL}; with the flow from behind, s turns the drag
// forward.
BodyForceCoefficients BodyForceCoefficientsOf(const AirFlow& f, double CL, double CD) {
    const double sa = f.sinAlpha;
    const double ca = f.cosAlpha;
    const double cb = f.cosBeta;
    return {sa * CL - f.s * ca * CD * cb, -ca * CL - f.s * sa * CD * cb};
}

double SideForceCoefficient(const AirFlow& f, const MachFactors& k) {
    const FlightControlOutputs& c = g_flightControls;
    const double M = g_airData.mach;
    // The ailerons' side force fades from Mach 0.7 to a tenth at 0.95.
    const double kM = 0.1 - (Clamp(M, 0.7, 0.95) - 0.95) * 3.6;
    // kM is 1.0 up to Mach 0.7 and 0.55 at 0.825. The rudder table is read by magnitude, and the
    // factor rudderDeg supplies the sign.
    return k.DCYBETA * T().CYBETA->Lookup(f.alphaPrincipal, 0.0) * f.betaDeg +
           k.DCYDR * T().CYDR->Lookup(f.alphaPrincipal, std::fabs(c.rudderDeg)) * c.rudderDeg +
           kM * T().CYDA->Lookup(f.absAlpha, 0.0) * c.aileronDifferentialDeg;
}

RollYawMoments RollYawMomentsOf(const AirFlow& f, const MachFactors& k, double p, double q, double r) {
    const FlightControlOutputs& c = g_flightControls;
    const FailureEffects& damage = g_failureEffects;
    const double Q = g_airData.dynamicPressurePa;
    const double dad = c.aileronDifferentialDeg;
    const double dfa = c.flapAsymmetryDeg;
    const double dr = c.rudderDeg;
    // Rates become dimensionless as rate * span / (2 * V), the form the damping terms expect; p, q
    // and r are in radians.
    const double pB = p * kSpanM / (2.0 * f.V);
    const double rB = r * kSpanM / (2.0 * f.V);
    const double clda = T().CLDA->Lookup(f.absAlpha, 0.0);
    const double cnda = T().CNDA->Lookup(f.absAlpha, 0.0);

    RollYawMoments m{};
    // Uneven flaps roll the aircraft like ailerons of 0.4 weight: 10 degrees of asymmetry counts
    // as 4 of aileron. The damage offset is added whatever the controls do.
    m.Cl = k.DCLP * T().CLP->Lookup(f.absAlpha, std::fabs(p) * kRadToDeg) * pB +
           k.DCLBETA * T().CLBETA->Lookup(f.alphaPrincipal, 0.0) * f.betaDeg +
           T().CLR->Lookup(f.absAlpha, 0.0) * rB + k.DCLDA * clda * AileronFactor(dad) * dad +
           k.DCLDA * clda * AileronFactor(dfa) * 0.4 * dfa +
           k.DCLDR * T().CLDR->Lookup(f.alphaPrincipal, std::fabs(dr)) * dr + damage.airframeDamageOffset1;
    // Unlike roll, the yaw from ailerons and uneven flaps is not reduced by AileronFactor at large
    // deflections.
    m.Cn = k.DCNR * T().CNR->Lookup(f.absAlpha, 0.0) * rB +
           k.DCNBETA * T().CNBETA->Lookup(f.absAlpha, 0.0) * f.betaDeg +
           T().CNP->Lookup(f.absAlpha, 0.0) * pB +
           k.DCNDR * T().CNDR->Lookup(f.alphaPrincipal, std::fabs(dr)) * dr + k.DCNDA * cnda * 0.4 * dfa +
           k.DCNDA * cnda * dad + damage.airframeDamageOffset2;
    // The engines' thrust asymmetry yaws; their spinning rotors couple pitch into yaw.
    const double Nt = kThrustArmM * ThrustLeftN() - kThrustArmM * ThrustRightN();
    // Dynamic pressure, wing area and span turn the coefficients into moments. Thrust and rotor
    // terms are moments already, so they join N outside that product.
    m.L = Q * kWingAreaM2 * kSpanM * m.Cl;
    m.N = Q * kWingAreaM2 * kSpanM * m.Cn + Nt + RotorMomentum() * q;
    return m;
}

// Evaluates one body state from flow to moments. The flow comes first because every later step
// reads it, and lift precedes the body forces, which need CL. Controls, engines and air data come
// from the shared state, so they must not change between calls meant to be compared.
StageCoefficients StageCoefficientsAt(const BodyState& y, const FrameConditions& frame) {
    const MachFactors& k = frame.mach;
    StageCoefficients c{};
    c.frame = frame;
    c.flow = AirFlowOf(y.u, y.v, y.w);
    c.lift = LiftOf(c.flow, k);
    c.body = BodyForceCoefficientsOf(c.flow, c.lift.CL, DragCoefficient(c.flow, k));
    c.CY = SideForceCoefficient(c.flow, k);
    c.moments = RollYawMomentsOf(c.flow, k, y.p, y.q, y.r);
    return c;
}

// Engine 0 is the left one and engine 1 the right; more thrust on the left makes the yaw moment
// positive.
double ThrustLeftN() { return g_engines[0].thrustN; }
double ThrustRightN() { return g_engines[1].thrustN; }

// Both engines' speeds add up, so the coupling halves when one stops: speeds of 100 each give
// about 1078, and one alone about 539.
double RotorMomentum() {
    return (g_engines[0].engineSpeed + g_engines[1].engineSpeed) * 0.6236762570000001 * 0.01 * 16500.0 *
           std::numbers::pi / 60.0;
}
