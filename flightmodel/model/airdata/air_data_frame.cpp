// The air-data computer. It samples the air mass and the atmosphere for the
// other steps and models the aircraft's pitot-static and angle-of-attack
// systems: the vane's pitch-rate and flap errors, the indicator's lag, the
// position errors in ground effect, the altimeters' transonic error, the
// Mach-meter calibration, the static system's lag, pitot icing and the loss
// of power. It drives the air-data gauges of both seats and the indexers,
// and publishes calibrated airspeed and altitude to the systems module.
#include <cmath>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/airdata/aoa_indexer.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/model/helpers/units.h"
#include "flightmodel/model/tables/air_data_tables.h"
#include "interface/prx_data_block.h"

namespace {

constexpr double kZeroCelsiusK = 273.15;
constexpr double kStandardPressurePa = 101325.0;
constexpr double kPascalsPerPsf = 47.8802631215975;
constexpr double kVaneArmM = 5.926836;  // the vane ahead of the centre of gravity
constexpr char kMps[] = "meter per second";

double A(const char* name, const char* unit) { return CallGetSimVarValue('A', name, unit); }

double Knots(double mps) { return mps * 3.6 / 1.852; }

// Impact pressure over dynamic pressure at Mach m, subsonic series.
double ImpactFactor(double m) {
    const double m2 = m * m;
    return 1.0 + m2 / 4.0 + m2 * m2 / 40.0 + m2 * m2 * m2 / 1600.0;
}

// The calibrated airspeed of the impact pressure f(m) q.
double CalibratedKt(double m, double q, double a0) {
    const double ratio = ImpactFactor(m) * q / kStandardPressurePa + 1.0;
    return Knots(a0 * std::sqrt(5.0 * (std::pow(ratio, 2.0 / 7.0) - 1.0)));
}

// The Mach meter: its calibration tables from Mach 0.2 to 2.19, a constant
// factor outside them.
double IndicatedMach(double m) {
    if (m < 0.2) return 0.975 * m;
    if (m <= 1.06) return LookUp(g_machcal1Table, m);
    if (m <= 2.19) return LookUp(g_machcal2Table, m);
    return 1.00653 * m;
}

// The vane sits ahead of the centre of gravity, so pitching adds a local
// flow angle to the angle of attack; the error fades out at low airspeed
// and grows with the flaps, whose downwash the vane also sees.
double VaneAngleDeg(double trueAirspeedMps) {
    const FlightControlOutputs& fc = g_flightControls;
    const double v = Clamp(trueAirspeedMps, 0.001, 100000.0);
    const double fade = InterpolateLinear(trueAirspeedMps, 5.0, 10.0, 0.0, 1.0);
    const double flap = Clamp((fc.leftFlapDeg + fc.rightFlapDeg) / 2.0, 0.0, 45.0);
    const double flapFactor = InterpolateQuadratic(flap, 0.0, 45.0, 1.0, 4.0);
    const double alphaDeg = g_simState.alphaDeg;
    const double pitchRateRad = g_dynamics.pitchRateDeg * kDegToRad;
    const double errorDeg =
        std::atan(pitchRateRad * kVaneArmM / (std::cos(alphaDeg * kDegToRad) * v)) * kRadToDeg;
    return alphaDeg - errorDeg * fade * flapFactor;
}

}  // namespace

void AirDataFrame() {
    AirDataState& a = g_airData;
    AirDataComputer& c = g_airDataComputer;
    const double dt = g_simState.dt;
    const double* bus = g_prxData.busPower;
    const double pitotIce = g_failureEffects.pitotIcePercent;

    // Against the standard atmosphere at the previous frame's altitude.
    const double h = a.planeAltitudeFt * kMetresPerFoot;
    a.isaDeviationK = a.ambientTempK - (288.15 - 0.0065 * Clamp(h, 0.0, 11000.0));

    const double relZ = A("RELATIVE WIND VELOCITY BODY Z", kMps);
    const double relX = A("RELATIVE WIND VELOCITY BODY X", kMps);
    const double relY = A("RELATIVE WIND VELOCITY BODY Y", kMps);
    a.verticalRelWindMps = -relY;
    a.windZ = -A("AIRCRAFT WIND Z", kMps);
    a.windX = -A("AIRCRAFT WIND X", kMps);
    a.windY = A("AIRCRAFT WIND Y", kMps);
    a.planeAltitudeFt = A("PLANE ALTITUDE", "feet");
    const double staticAltitudeFt = A("INDICATED ALTITUDE", "feet");
    const double frontSettingAltitudeFt = A("INDICATED ALTITUDE:2", "feet");
    const double rearSettingAltitudeFt = A("INDICATED ALTITUDE:3", "feet");
    const double verticalSpeedMps = A("VERTICAL SPEED", kMps);
    a.mach = A("AIRSPEED MACH", "machs");
    a.ambientDensity = A("AMBIENT DENSITY", "kilogram per cubic meter");
    a.ambientPressurePa = A("AMBIENT PRESSURE", "pascal");
    a.dynamicPressurePa = A("DYNAMIC PRESSURE", "pascal");

    a.pitotHeatPower = CallGetLVarValue(kLVarPitotHeat) * bus[0];

    const double m = a.mach;
    a.ambientTempK = A("AMBIENT TEMPERATURE", "celsius") + kZeroCelsiusK;
    a.ramAirTempC = (1.0 + 0.2 * (m * m)) * a.ambientTempK - kZeroCelsiusK;

    const double q = a.dynamicPressurePa;
    a.keasKt = Knots(std::sqrt(q / 0.6125));

    a.trueAirspeedMps = Clamp(std::sqrt(relX * relX + relY * relY + relZ * relZ), 0.0001, 1000000.0);
    const BodyState& b = g_bodyState;
    a.groundSpeedMps = Clamp(std::sqrt(b.u * b.u + b.v * b.v + b.w * b.w), 0.0001, 1000000.0);

    // The sea-level speed of sound, 340.294 m/s.
    const double a0 = std::sqrt(288.15 * 401.87434);

    a.aoaNormalised = LookUp(g_aoaNormTable, VaneAngleDeg(a.trueAirspeedMps), g_flightControls.leftFlapDeg);
    CallSetLVarValue("ZR5_AoA", "enum", a.aoaNormalised);

    // Pitot ice slows the angle-of-attack indicator and from 95 % freezes it.
    const double aoaTau = InterpolateLinear(pitotIce, 60.0, 100.0, 0.5, 10000.0);
    if (pitotIce < 95.0)
        RunLag(c.aoaLag, a.aoaNormalised, aoaTau, dt);
    else
        c.aoaLag.input = a.aoaNormalised;
    const bool standing = g_simState.onGround == 1.0 && std::fabs(a.groundSpeedMps) < 5.0;
    c.aoaIndicated = standing ? 0.0 : bus[4] * c.aoaLag.output * bus[0];

    // Position errors in ground effect, at the previous frame's airspeed.
    const double groundShare = InterpolateLinear(g_dynamics.groundEffectFactor, 1.0, 1.28, 0.0, 1.0);
    const double dkcas = LookUp(g_dkcasTable, a.kcasKt) * groundShare;
    const double dhpc = LookUp(g_dhpcTable, a.kcasKt) * groundShare;
    CallSetLVarValue("dkcas", "enum", dkcas);
    CallSetLVarValue("dhpc", "enum", dhpc);

    const double indicatedMach = IndicatedMach(m);

    // Pitot ice blocks the impact pressure seen by the air-data computer; the
    // airspeed indicator has its own pitot line.
    const double pitotFactor = InterpolateLinear(pitotIce, 0.0, 100.0, 1.0, 0.01);
    a.kcasKt = CalibratedKt(m, q, a0);
    const double indicatedAirspeedKt = CalibratedKt(indicatedMach, q, a0) + dkcas;
    a.impactPressurePsf = pitotFactor * ImpactFactor(m) * q / kPascalsPerPsf;

    const double staticTau = LookUp(g_statCorrOnTable, std::fabs(verticalSpeedMps)) *
                             InterpolateLinear(pitotIce, 80.0, 100.0, 1.0, 10000.0);
    const double laggedVerticalSpeedMps = RunLag(c.verticalSpeedLag, verticalSpeedMps, staticTau, dt);
    const double laggedAltitudeFt = RunLag(c.altitudeLag, staticAltitudeFt, staticTau, dt);

    // Each seat's standby switch applies the static-source error to its own altimeter.
    const double altimeterErrorFt = LookUp(g_dhTmachTable, m, a.planeAltitudeFt) + dhpc;
    const double frontAltimeterFt = frontSettingAltitudeFt + CallGetLVarValue(kLVarAltStby) * altimeterErrorFt;
    const double rearAltimeterFt = rearSettingAltitudeFt + CallGetLVarValue(kLVarAltStbyRear) * altimeterErrorFt;

    // Without the right essential DC bus the computer's outputs freeze, unless
    // realistic systems are off.
    if (bus[4] > 0.0 || g_failureOptions.realisticSystemsOn == 0.0) {
        c.heldAltitudeFt = laggedAltitudeFt;
        c.heldVerticalSpeedFpm = laggedVerticalSpeedMps * 60.0 / kMetresPerFoot;
        c.heldKcasKt = a.kcasKt;
    }

    g_prxData.calibratedAirspeedKt = pitotFactor * c.heldKcasKt;
    g_prxData.altitudeFt = c.heldAltitudeFt;

    CallSetLVarValueSys(kLVarAoaNeedle, c.aoaIndicated);
    CallSetLVarValueSys(kLVarAsiNeedle, indicatedAirspeedKt);
    CallSetLVarValueSys(kLVarMachNeedle, indicatedMach);
    CallSetLVarValueSys(kLVarAltitude, frontAltimeterFt);
    CallSetLVarValueSys(kLVarVsi, c.heldVerticalSpeedFpm);
    CallSetLVarValueSys(kLVarAltitudeRear, rearAltimeterFt);

    CallSetLVarValue("KCAS", "enum", g_prxData.calibratedAirspeedKt);
    CallSetLVarValue("NZ", "enum", g_flightControls.normalLoadFactor);

    SetAoaIndexers(c.aoaIndicated);
}
