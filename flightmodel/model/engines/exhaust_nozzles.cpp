// The variable exhaust nozzles: wide open at idle, closing toward military
// power and opening again with the afterburner, on a schedule that shifts
// with the temperature of the day and opens further when the left engine
// runs hot. The nozzle follows its target with a lag of 0.3 s and freezes
// below 20 % engine speed or when it has failed; a failed nozzle off its
// schedule changes the exhaust temperature and the thrust of its engine.
#include <cmath>

#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {

// The schedule's corner points, percent open.
struct Schedule {
    double idle;      // m1
    double cruise;    // m2
    double military;  // m3
    double limit;     // m4, the reference of the deviation test
};

Schedule NozzleSchedule(double d) {
    const double trim = InterpolateLinear(g_engines[0].egtC, 640.0, 660.0, 0.0, 10.0);
    return {InterpolateLinear(d, -15.0, 15.0, -7.5, 7.5) + 84.5,
            InterpolateLinear(d, -15.0, 15.0, -3.0, 3.0) + 19.0,
            Clamp(InterpolateLinear(d, -15.0, 15.0, -10.0, 10.0) + 10.0 + trim, 0.0, 20.0),
            Clamp(InterpolateLinear(d, -15.0, 15.0, -12.5, 12.5) + 37.5 + trim, 25.0, 50.0)};
}

// Above 0.86 without afterburner the command stays where it was.
double Command(const EngineState& e, const Schedule& m) {
    const double lever = e.powerLever;
    if (e.afterburnerFraction >= 0.01)
        return InterpolateLinear(e.afterburnerFraction, 0.05, 0.98, m.military, 85.0);
    if (lever < 0.05) return m.idle;
    if (lever < 0.59) return InterpolateLinear(lever, 0.05, 0.59, m.idle, m.cruise);
    if (lever < 0.7) return m.cruise;
    if (lever <= 0.84) return InterpolateLinear(lever, 0.7, 0.84, m.cruise, m.military);
    if (lever <= 0.86) return m.military;
    return e.nozzleCommand;
}

// A nozzle stuck too closed heats the engine, one stuck too open cools it
// and costs thrust; far off the schedule it keeps the afterburner out.
void FailedNozzleEffects(EngineState& e, const Schedule& m) {
    const double dev = e.nozzlePosition - e.nozzleCommand;
    double k;
    if (dev < 0.0) {
        const double closing =
            e.powerLever <= 0.85 ? e.nozzleCommand - e.nozzlePosition : m.military - e.nozzlePosition;
        k = InterpolateLinear(closing, 0.0, 30.0, 0.0, 0.06349);
    } else {
        k = InterpolateLinear(e.nozzleCommand - e.nozzlePosition, -40.0, 0.0, -0.111111, 0.0);
    }
    e.nozzleEgtFactor = 1.0 + k * InterpolateLinear(e.engineSpeed, 60.0, 90.0, 0.0, 1.0);
    const bool off =
        std::fabs(m.limit - e.nozzlePosition) > 20.0 || std::fabs(e.nozzleCommand - e.nozzlePosition) > 20.0;
    e.nozzleDeviation = off ? 1.0 : 0.0;
    e.nozzleThrustFactor = 1.0 - Clamp(dev, 0.0, 40.0) / 100.0;
}

}  // namespace

void RunExhaustNozzles(const EngineFrameValues& f) {
    const Schedule m = NozzleSchedule(f.isaDeviationK);
    const double failed[2] = {g_failureEffects.leftNozzleFailed, g_failureEffects.rightNozzleFailed};
    for (int i = 0; i < 2; ++i) {
        EngineState& e = g_engines[i];
        e.nozzleCommand = Command(e, m);
        if (e.engineSpeed > 20.0 && failed[i] == 0.0) e.nozzleTarget = e.nozzleCommand;
        e.nozzlePosition =
            Clamp(EngineLag(e.nozzlePreviousTarget, e.nozzlePosition, e.nozzleTarget, 0.3, f.dt), 0.0, 100.0);
        if (failed[i] == 1.0 && e.combustion == 1.0) {
            FailedNozzleEffects(e, m);
        } else {
            e.nozzleEgtFactor = 1.0;
            e.nozzleThrustFactor = 1.0;
            e.nozzleDeviation = 0.0;
        }
    }
}
