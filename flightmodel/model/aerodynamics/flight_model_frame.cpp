// The third step: the dynamics. It samples the simulator's own motion in
// body axes, trims the aircraft for an airborne start (and for the first
// seconds of a flight), and integrates the body state over the frame with
// four Runge-Kutta substeps of the equations of motion. While the flight
// model holds (not switched on yet, a frame with no time, the outside combat
// add-on holding the aircraft, or an airborne-start request pending) the
// body state is the sampled motion, or the trimmed state of the airborne
// start; on the ground near standstill the simulator's motion is faded in.
// Last it prepares the next frame's aerodynamic factors and drives the stick
// shaker.
#include <cmath>

#include "flightmodel/model/aerodynamics/aero_coefficients.h"
#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/aerodynamics/equations_of_motion.h"
#include "flightmodel/model/aerodynamics/flight_model_parts.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/model/helpers/units.h"
#include "flightmodel/model/tables/aero_tables.h"
#include "interface/prx_data_block.h"

namespace {

// Rate limits after each substep but the first: 700, 150 and 250 deg/s.
constexpr double kMaxRollRate = 12.217304763960307;
constexpr double kMaxPitchRate = 2.6179938779914944;
constexpr double kMaxYawRate = 4.363323129985824;

// Definitions of the systems module's SimConnect writes.
enum Definition : int {
    kGearCenterPosition = 243,
    kGearLeftPosition = 244,
    kGearRightPosition = 245,
    kPlanePitchDegrees = 281,
    kPlaneBankDegrees = 282,
};

double A(const char* name, const char* unit) { return CallGetSimVarValue('A', name, unit); }

// The simulator's body axes are x right, y up, z forward; ours x forward, y right, z down.
void SampleMotion() {
    FlightDynamicsState& d = g_dynamics;
    d.crashLimbo = CallGetSimVarValue('L', "HXNQE CRASH LIMBO", "bool");
    g_simState.onGround = A("SIM ON GROUND", "bool");

    d.uSampled = A("VELOCITY BODY Z", "meter per second");
    d.vSampled = A("VELOCITY BODY X", "meter per second");
    d.wSampled = -A("VELOCITY BODY Y", "meter per second");
    d.axSampled = A("ACCELERATION BODY Z", "meter per second squared");
    d.aySampled = A("ACCELERATION BODY X", "meter per second squared");
    d.azSampled = -A("ACCELERATION BODY Y", "meter per second squared");
    d.rollRateDeg = -A("ROTATION VELOCITY BODY Z", "degrees per second");
    d.pitchRateDeg = -A("ROTATION VELOCITY BODY X", "degrees per second");
    d.yawRateDeg = A("ROTATION VELOCITY BODY Y", "degrees per second");
    d.pSampled = d.rollRateDeg * kDegToRad;
    d.qSampled = d.pitchRateDeg * kDegToRad;
    d.rSampled = d.yawRateDeg * kDegToRad;
    d.rollAccSampled = -A("ROTATION ACCELERATION BODY Z", "radians per second");
    d.pitchAccSampled = -A("ROTATION ACCELERATION BODY X", "radians per second");
    d.yawAccSampled = A("ROTATION ACCELERATION BODY Y", "radians per second");
}

BodyState Sampled() {
    const FlightDynamicsState& d = g_dynamics;
    return {d.uSampled, d.vSampled, d.wSampled, d.pSampled, d.qSampled, d.rSampled};
}

// The distance run with the left afterburner lit, for the take-off figures.
void CountTakeoffDistance(double dt) {
    FlightDynamicsState& d = g_dynamics;
    if (g_engines[0].afterburnerFraction > 0.5) d.takeoffDistanceM += dt * d.uSampled;
    CallSetLVarValue("xdist_ft", "enum", d.takeoffDistanceM / kMetresPerFoot);
}

// Until the flight model switches on, the atmosphere is sampled here; the
// air data step keeps it up to date from then on.
void RunTrimClock(double dt) {
    FlightDynamicsState& d = g_dynamics;
    if (g_simState.simOn == 0.0) {
        d.trimTime = 0.0;
        AirDataState& air = g_airData;
        air.ambientTempK = A("AMBIENT TEMPERATURE", "celsius") + 273.15;
        air.ambientPressurePa = A("AMBIENT PRESSURE", "pascal");
        air.ambientDensity = A("AMBIENT DENSITY", "kilogram per cubic meter");
    }
    d.trimTime = Clamp(d.trimTime + dt, 0.0, 10.0);
    CallSetLVarValue("trim_time", "enum", d.trimTime);
}

// An airborne start puts the aircraft into the trimmed state at once: level,
// wings level, with the gear and flaps of the mode asked for (1 clean, 2 with
// 27 degrees of flap, 3 with 45, gear down for both when the handle is down).
void ApplyAirborneStart(const StartTrim& trim) {
    const double mode = g_prxData.initMode;
    FlightControlOutputs& fc = g_flightControls;
    g_bodyState = {trim.uInit, 0.0, trim.wInit, 0.0, 0.0, 0.0};
    g_dynamics.substep = g_bodyState;
    CallSetVelAccSC(kPlanePitchDegrees, -trim.alphaDeg);
    CallSetVelAccSC(kPlaneBankDegrees, 0.0);
    if (mode > 1.0 && A("GEAR HANDLE POSITION", "bool") > 0.0) {
        CallSetSimVarsSC(kGearCenterPosition, 1.0);
        CallSetSimVarsSC(kGearLeftPosition, 1.0);
        CallSetSimVarsSC(kGearRightPosition, 1.0);
    }
    if (mode == 2.0) {
        CallSetLVarValueSys(kLVarFlapLever, 1.0);
        fc.flapPositionDeg = fc.leftFlapDeg = 27.0;
    } else if (mode == 3.0) {
        CallSetLVarValueSys(kLVarFlapLever, 2.0);
        fc.flapPositionDeg = fc.leftFlapDeg = 45.0;
    }
    g_prxData.initMode = 0.0;
    fc.pitchTrim = trim.trimSetting;
}

// The rates stay within what the airframe can reach; the first substep,
// which starts from the sampled or the previous frame's state, is not limited.
void LimitRates(BodyState& y) {
    y.p = Clamp(y.p, -kMaxRollRate, kMaxRollRate);
    y.q = Clamp(y.q, -kMaxPitchRate, kMaxPitchRate);
    y.r = Clamp(y.r, -kMaxYawRate, kMaxYawRate);
}

// Mach and the attitude hold over the frame: their table lookups and
// trigonometry are done once for all sixteen stages.
void Integrate(double dt) {
    FlightDynamicsState& d = g_dynamics;
    const FrameConditions frame = FrameConditionsNow();
    BodyState y = g_bodyState;
    for (int substep = 1; substep <= 4; ++substep) {
        const Rk4Result step = Rk4Step(y, dt * 0.25, frame);
        y = step.state;
        if (substep > 1) LimitRates(y);
        d.substep = y;
        d.substepRates = step.rates;
    }
}

// On the ground the simulator's own motion takes over below 0.1 m/s, fully
// at standstill, so that the aircraft rests on its gear.
void BlendWithGround() {
    const double g = std::fabs(A("SURFACE RELATIVE GROUND SPEED", "meter per second"));
    const double onGround = g_simState.onGround;
    const BodyState sampled = Sampled();
    const BodyState& sub = g_dynamics.substep;
    const auto blend = [&](double sampledValue, double substepValue) {
        return onGround * InterpolateLinear(g, 0.0, 0.1, sampledValue, substepValue) +
               (1.0 - onGround) * substepValue;
    };
    g_bodyState = {blend(sampled.u, sub.u), blend(sampled.v, sub.v), blend(sampled.w, sub.w),
                   blend(sampled.p, sub.p), blend(sampled.q, sub.q), blend(sampled.r, sub.r)};
}

// A saw-tooth rising 17 units per second up to the buffet amplitude.
void RunStickShaker(double dt) {
    FlightDynamicsState& d = g_dynamics;
    const double amplitude = g_aeroTables.BUFFET_ENV->Lookup(g_airData.aoaNormalised, 0.0);
    if (g_simState.onGround != 0.0 || amplitude <= 0.0) {
        d.shakerRamp = 0.0;
    } else {
        d.shakerRamp += dt * 17.0;
        if (d.shakerRamp > amplitude) d.shakerRamp = 0.0;
    }
    CallSetLVarValueSys(kLVarAoaShake, d.shakerRamp);
}

}  // namespace

void FlightModelFrame(double dt) {
    FlightDynamicsState& d = g_dynamics;
    const SimState& s = g_simState;
    SampleMotion();
    CountTakeoffDistance(dt);
    RunTrimClock(dt);
    const StartTrim trim = ComputeStartTrim();
    const double slewActive = A("IS SLEW ACTIVE", "bool");

    if (s.simOn == 0.0 || dt == 0.0 || d.crashLimbo == 1.0 || g_prxData.initMode > 0.0) {
        g_bodyState = Sampled();
        d.substep = g_bodyState;
        if (g_prxData.initMode > 0.0) ApplyAirborneStart(trim);
    }
    if (s.simOn == 1.0 && d.crashLimbo == 0.0 && g_prxData.initMode == 0.0 && slewActive == 0.0)
        Integrate(dt);
    BlendWithGround();
    d.aySubstep = d.substepRates.v;
    d.azSubstep = d.substepRates.w;

    UpdateGroundEffectFactors();
    RunStickShaker(dt);
}
