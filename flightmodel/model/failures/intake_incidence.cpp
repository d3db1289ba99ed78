// The stall boundaries and the intake's incidence. Each boundary is an
// altitude that rises with Mach (its four parameters shift with the day's
// temperature); the nearer the aircraft flies to the compressor's boundary,
// or the further beyond the afterburner's, the higher the risk. The intake
// sees the combined angle of attack and sideslip (on the ground only once
// the aircraft moves up or down at 10 m/s or more); beyond 25 degrees it
// makes both engines unstable, the upwind one up to twice as much with the
// sideslip. While it does, each new whole second of the clock is a tick at
// which a pop stall may start.
#include <cmath>
#include <memory>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/failures/malfunction_parts.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/model/helpers/units.h"
#include "flightmodel/model/tables/engine_tables.h"

namespace {

// Thousands of feet above the boundary of the table's four parameters.
double AboveBoundaryKft(const std::unique_ptr<Table>& table, double isaDeviationK, double limit) {
    double p[4];
    for (int r = 0; r < 4; ++r) p[r] = LookUp(table, r + 1.0, isaDeviationK);
    const double boundaryFt = InterpolateLinear(g_airData.mach, p[0], p[1], p[2], p[3]);
    return Clamp((g_airData.planeAltitudeFt - boundaryFt) / 1000.0, -10.0, limit);
}

double IncidenceDeg(double alphaDeg, double betaDeg) {
    const double a = std::tan(alphaDeg * kDegToRad);
    const double b = std::tan(betaDeg * kDegToRad);
    double theta = std::atan(std::sqrt(b * b + a * a)) * kRadToDeg;
    if (g_simState.onGround == 1.0)
        theta *= InterpolateLinear(std::fabs(g_bodyState.w), 10.0, 20.0, 0.0, 1.0);
    return theta;
}

}  // namespace

void RunIntakeIncidence(const EngineFrameValues& f) {
    EngineMalfunctionState& m = g_engineMalfunction;
    const EngineTables& t = g_engineTables;
    m.stallBoundaryRisk =
        InterpolateLinear(AboveBoundaryKft(t.COEF_STALL, f.isaDeviationK, 100.0), -5.0, 5.0, 0.005, 1.0);
    g_engineModel.afterburnerBoundaryRisk =
        InterpolateLinear(AboveBoundaryKft(t.COEF_STALL_AB, f.isaDeviationK, 1000000.0), -5.0, 10.0, 0.01,
                          2.0) *
        20.0;
    for (int i = 0; i < 2; ++i) {
        EngineMalfunctionUnit& u = g_engineMalfunctions[i];
        const double on = g_engines[i].afterburnerFraction > 0.01 ? 1.0 : 0.0;
        u.afterburnerLightOff = on - u.afterburnerOn;
        u.afterburnerOn = on;
    }

    const double alpha = Clamp(g_simState.alphaDeg, -89.0, 89.0);
    const double beta = Clamp(g_simState.betaFoldedDeg, -89.0, 89.0);
    m.previousIncidenceDeg = m.incidenceDeg;
    m.incidenceDeg = IncidenceDeg(alpha, beta);
    const double instability = InterpolateLinear(std::fabs(m.incidenceDeg), 25.0, 90.0, 0.0, 15.0);
    const double upwind = instability * InterpolateLinear(std::fabs(beta), 10.0, 75.0, 1.0, 2.0);
    const bool leftUpwind = beta >= 0.0;
    g_engines[0].incidenceInstability = leftUpwind ? upwind : instability;
    g_engines[1].incidenceInstability = leftUpwind ? instability : upwind;

    const double second = std::floor(g_simState.zuluTime);
    m.incidenceTick = instability > 0.0 ? ZuluSecondsSince(second, m.previousWholeSecond) : 0.0;
    m.previousWholeSecond = second;
}
