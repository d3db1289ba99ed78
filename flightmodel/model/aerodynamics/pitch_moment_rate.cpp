// dq/dt, about the right axis. On the ground the simulator's own pitch
// acceleration (the gear and its ground model) takes the aerodynamic
// moment's place.
#include <cmath>

#include "flightmodel/model/aerodynamics/aero_coefficients.h"
#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/aerodynamics/equations_of_motion.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/model/tables/aero_tables.h"

using namespace airframe;

namespace {

// The rate of change of the angle of attack, from the normal force and
// gravity; zero while standing (nearly) still on the ground.
double AlphaRate(const StageCoefficients& stage, double p, double q, double r) {
    const SimState& s = g_simState;
    if (s.onGround == 1.0 && g_airData.groundSpeedMps < 1.0) return 0.0;
    const AirFlow& f = stage.flow;
    const FrameConditions& frame = stage.frame;
    const double CL = stage.lift.CL;
    const double betaC = Clamp(f.betaDeg, -89.8, 89.8) * kDegToRad;
    const double Vcb = Clamp(f.V * f.cosBeta, 0.0001, 1000000.0);
    const double sa = f.sinAlpha;
    const double ca = f.cosAlpha;
    const double mc = Clamp(s.totalWeightKg, 100.0, 1000000.0);
    return q - std::tan(betaC) * (r * sa + p * ca) -
           ((ThrustLeftN() + ThrustRightN()) * sa + g_airData.dynamicPressurePa * kWingAreaM2 * CL) /
               (mc * Vcb) +
           kGravity * (frame.cosBank * frame.cosPitch * ca + frame.sinPitch * sa) / Vcb;
}

}  // namespace

double PitchMomentRate(const BodyState& y, const StageCoefficients& stage) {
    const auto [u, v, w, p, q, r] = y;
    const AeroTables& t = g_aeroTables;
    const MassProperties& I = g_massProperties;
    const FlightControlOutputs& c = g_flightControls;
    const FlightDynamicsState& d = g_dynamics;
    const double Q = g_airData.dynamicPressurePa;
    const AirFlow& f = stage.flow;
    const double Cz = stage.body.Cz;
    const MachFactors& k = stage.frame.mach;
    const double alphaRate = AlphaRate(stage, p, q, r);

    // The flaps' moment fades from 14 to 50 degrees of angle of attack, to 0.3.
    const double kA3 = 0.3 - (Clamp(f.absAlpha, 14.0, 50.0) - 50.0) * 0.019444444444444445;
    const double cmtef = t.CMTEF->Lookup(f.absAlpha, 0.0);
    const double cosBeta = std::cos(std::fabs(f.beta));
    const double de = c.stabilatorDeg;
    const double Cm =
        t.CMQ->Lookup(f.absAlpha, 0.0) * k.DCMQ * q * kMeanChordM * d.pitchDampFactor / (2.0 * f.V) +
        (0.25 - g_massProperties.cgFraction) * Cz + k.CM0 + t.CMAOA->Lookup(f.alphaFull, 0.0) -
        alphaRate * 2.8 * kMeanChordM / (2.0 * f.V) +
        d.stabPitchFactor * t.CMDE->Lookup(f.absAlpha, std::fabs(de)) * k.DCMDE * de +
        cmtef * kA3 * AverageFlapDeg() * cosBeta - 0.3 * cmtef * kA3 * c.aileronMeanDeg * cosBeta +
        ((Clamp(g_airData.keasKt, 240.0, 300.0) - 300.0) * 0.0165 + 1.0) * 0.0005 * c.speedBrakeDeg;
    CallSetLVarValue("CMTOT", "number", Cm);

    // The centre of gravity's arm enters twice: in Cm through (0.25 - cgFraction)
    // and here through cgOffsetM, the same arm in metres.
    const double Mp = Q * kWingAreaM2 * I.cgOffsetM * Cz + Q * kWingAreaM2 * kMeanChordM * Cm;
    const double IyyC = Clamp(I.Iyy, 100.0, 1000000.0);
    if (g_simState.onGround == 0.0)
        return ((I.Izz - I.Ixx) * p * r - (p * p - r * r) * I.Ixz - RotorMomentum() * r + Mp) / IyyC;
    return g_landingGear.gearPitchMoment / IyyC + g_dynamics.pitchAccSampled;
}
