// Thrust and fuel flow. Below the afterburner the thrust is the military
// thrust of the flight condition times the thrust fraction of the engine
// speed; the afterburner lights beyond the detent at full engine speed and
// blends up to full-afterburner thrust within about 0.4 s. Anti-ice bleed,
// a failed nozzle and a non-standard day change it; a compressor bang cuts
// it to a tenth for a frame. An engine that does not burn gives no thrust,
// however fast it turns (the thrust fraction's table never falls below
// 0.06, so a windmilling or motored engine would otherwise push). The fuel
// flow is the specific consumption of the engine's setting, altitude and
// speed times the thrust, never below the flow that keeps the engine lit.
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/model/tables/engine_tables.h"
#include "flightmodel/sound/sound_records.h"

namespace {

constexpr double kNewtonsPerPoundForce = 4.4480016;

// The thrust factor of the day: above 1 on a cold day, below on a hot one.
double IsaFactor(double d) { return Clamp(1.0 - (3e-05 * (d * d) + 0.0044 * d), 0.74, 1.06); }

void Thrust(int i, double milT, double maxT, double isa, double dt) {
    EngineState& e = g_engines[i];
    e.thrustFraction = LookUp(g_engineTables.CN2_PL, e.engineSpeed, 0.0);
    const double request = InterpolateLinear(e.powerLever, 0.845, 0.989, 0.0, 1.0) *
                           InterpolateLinear(e.engineSpeed, 99.0, 100.0, 0.0, 1.0);
    // A flame-out, a pop stall or a nozzle far off its schedule puts the
    // afterburner out at once; the lag restarts from 0.
    e.afterburnerFraction = EngineLag(e.afterburnerRequest, e.afterburnerFraction, request, 0.4, dt) *
                            e.combustion * (1.0 - e.popStall) * (1.0 - e.nozzleDeviation);
    const double ice = e.antiIce;
    const double lbf =
        InterpolateLinear(e.afterburnerFraction, 0.0, 1.0, milT * e.thrustFraction * (1.0 - 0.09 * ice),
                          maxT * (1.0 - 0.065 * ice)) *
        e.nozzleThrustFactor;
    const double thrust = lbf * 0.4536 * 9.806;
    const double health = i == 0 ? g_healthFactors.leftThrustFactor : g_healthFactors.rightThrustFactor;
    e.thrustN = isa * thrust * health * e.combustion;
    if (g_soundFeedback.stallVariantChange[i] > 0.0) e.thrustN *= 0.1;
}

// The consumption without afterburner, between the tables of the two
// nearest 10000 ft levels.
double MilitarySfc(double mach, double thrustFraction, double altitudeFt) {
    const EngineTables& t = g_engineTables;
    const double s[5] = {
        LookUp(t.MIL_SFC0k, mach, thrustFraction), LookUp(t.MIL_SFC10k, mach, thrustFraction),
        LookUp(t.MIL_SFC20k, mach, thrustFraction), LookUp(t.MIL_SFC30k, mach, thrustFraction),
        LookUp(t.MIL_SFC40k, mach, thrustFraction)};
    for (int k = 0; k < 4; ++k) {
        const double top = 10000.0 * (k + 1);
        if (altitudeFt < top) return InterpolateLinear(altitudeFt, top - 10000.0, top, s[k], s[k + 1]);
    }
    return s[4];
}

void FuelFlow(int i, double mach, double altitudeFt, double isa) {
    EngineState& e = g_engines[i];
    if (e.combustion != 1.0) {
        e.fuelFlowPph = StartFuelFlowPph(i);
        return;
    }
    const double ice = e.antiIce;
    // Near idle the engine burns up to 2.25 times the table's consumption.
    const double sfcMil = MilitarySfc(mach, e.thrustFraction, altitudeFt) *
                          InterpolateQuadratic(-e.thrustFraction, -0.2, 0.0, 1.0, 2.25);
    const double sfcMax = LookUp(g_engineTables.MAX_SFC, mach, altitudeFt);
    // The afterburner's consumption holds fully from 10 % afterburner on.
    const double sfc = InterpolateLinear(e.afterburnerFraction, 0.0, 0.1, sfcMil * (1.0 + 0.09 * ice),
                                         sfcMax * (1.0 + 0.065 * ice)) *
                       (2.0 - isa) * 0.975;
    const double minimum = InterpolateLinear(mach, 0.0, 0.1, 450.0, 200.0);
    e.fuelFlowPph = Clamp(sfc * e.thrustN / kNewtonsPerPoundForce, minimum, 1000000.0);
}

}  // namespace

void RunThrustAndFuelFlow(const EngineFrameValues& f) {
    const double mach = g_airData.mach;
    const double altitudeFt = g_airData.planeAltitudeFt;
    const double milT = LookUp(g_engineTables.MILTHRUST, mach, altitudeFt);
    const double maxT = LookUp(g_engineTables.MAXTHRUST, mach, altitudeFt);
    const double isa = IsaFactor(f.isaDeviationK);
    for (int i = 0; i < 2; ++i) Thrust(i, milT, maxT, isa, f.dt);
    for (int i = 0; i < 2; ++i) FuelFlow(i, mach, altitudeFt, isa);
}
