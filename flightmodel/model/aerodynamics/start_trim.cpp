// The trim of level flight at a reference airspeed: the angle of attack that
// carries the weight, the body velocities it gives, and the stabilator and
// pitch-trim setting that cancel the pitching moment there.
#include <cmath>
#include <limits>

#include "flightmodel/model/aerodynamics/aero_coefficients.h"
#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/aerodynamics/flight_model_parts.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/model/tables/aero_tables.h"
#include "interface/prx_data_block.h"

using namespace airframe;

namespace {

constexpr double kKnotsToMps = 1.852 / 3.6;

// Flap angle of each flap-lever position.
double FlapForLever(double lever) { return lever == 0.0 ? 0.0 : lever == 1.0 ? 27.0 : 45.0; }

struct Flight {
    double tas;  // m/s
    double mach;
    double dynamicPressurePa;
    bool sound;  // the conversion holds at this airspeed (below)
};

// The smallest positive root of c2 x^2 + c1 x + 1, or infinity when it has
// none (the polynomial is 1 at x = 0).
double FirstPositiveRoot(double c2, double c1) {
    constexpr double kNone = std::numeric_limits<double>::infinity();
    if (c2 == 0.0) return c1 < 0.0 ? -1.0 / c1 : kNone;
    const double discriminant = c1 * c1 - 4.0 * c2;
    if (discriminant < 0.0) return kNone;
    // The two roots without cancellation: q / c2 and 1 / q.
    const double q = -0.5 * (c1 + (c1 < 0.0 ? -1.0 : 1.0) * std::sqrt(discriminant));
    double root = kNone;
    for (const double x : {q / c2, 1.0 / q})
        if (x > 0.0 && x < root) root = x;
    return root;
}

// True airspeed, Mach and dynamic pressure for an equivalent airspeed in the
// sampled atmosphere, with a compressibility correction in the pressure ratio.
// With y = M1^2 the correction divides by D(y) = A y^2 + B y + 1, and the
// true airspeed grows with V0 while G(y) = -3 A y^2 - B y + 1 is positive:
// the conversion is sound from 0 up to the first root of either. Beyond it
// the speed runs away to thousands of m/s and then turns negative.
Flight FlightAt(double V0) {
    const AirDataState& air = g_airData;
    const double d = air.ambientPressurePa / 101325.0;
    const double a = Clamp(std::sqrt(air.ambientTempK * 401.87434), 1.0, 10000.0);
    const double s = 1.225 / Clamp(air.ambientDensity, 0.1, 10.0);
    const double V1 = std::sqrt(V0 * V0 * s);
    const double M1 = V1 / a;
    const double M1sq = M1 * M1;
    const double A = (1.0 - 10.0 * d + 9.0 * d * d) * 0.0046875;
    const double B = (1.0 - d) * 0.125;
    const double tas =
        std::sqrt(s) * V0 /
        (M1sq * M1sq * (1.0 - 10.0 * d + 9.0 * d * d) * 0.0046875 + M1sq * (1.0 - d) * 0.125 + 1.0);
    const bool sound = M1sq < FirstPositiveRoot(A, B) && M1sq < FirstPositiveRoot(-3.0 * A, -B);
    return {tas, tas / a, tas * tas * air.ambientDensity * 0.5, sound};
}

// The stabilator that cancels the pitching moment n, read in two passes: the
// first at the 10 degree column, the second at the column of its result.
// A zero effectiveness in either pass leaves the stabilator at 0.
double TrimStabilator(double n, double alphaDeg, double mach) {
    const AeroTables& t = g_aeroTables;
    const double dcmde = t.DCMDE->Lookup(mach, 0.0);
    const double first = dcmde * t.CMDE->Lookup(alphaDeg, 0.0);
    if (!(std::fabs(first) > 0.0)) return 0.0;
    const double second = dcmde * t.CMDE->Lookup(alphaDeg, std::fabs(n / first));
    if (!(std::fabs(second) > 0.0)) return 0.0;
    return n / second;
}

// The pitch-trim position that makes the flight controls command stabilator d.
double TrimSetting(double d) {
    const double d2 = d * d;
    return Clamp(-2.25e-05 * (d2 * d2) - 0.0010368 * (d2 * d) - 0.0183286 * d2 - 0.1813206 * d - 0.0020031,
                 0.0, 1.0);
}

}  // namespace

StartTrim ComputeStartTrim() {
    const AeroTables& t = g_aeroTables;
    FlightDynamicsState& dyn = g_dynamics;
    FlightControlOutputs& fc = g_flightControls;
    const double initMode = g_prxData.initMode;
    const bool startWindow = dyn.trimTime > 0.0 && dyn.trimTime < 6.0 && initMode == 0.0;

    // The reference airspeed: the one asked for, or what the aircraft flies
    // during the start window, with the flaps where the lever is.
    double V0 = Clamp(g_prxData.initAirspeedKt, 1.0, 10000.0) * kKnotsToMps;
    if (startWindow) {
        V0 = g_airData.kcasKt * kKnotsToMps;
        fc.leftFlapDeg = fc.flapPositionDeg = FlapForLever(CallGetLVarValue(kLVarFlapLever));
    }
    Flight flight = FlightAt(V0);
    // An airborne start at an airspeed the conversion does not hold for is
    // refused: the request is dropped before it presets flaps or trim, and
    // the aircraft flies on as it is.
    const bool refused = initMode > 0.0 && !flight.sound;
    if (refused) g_prxData.initMode = 0.0;
    if (startWindow) {
        flight.mach = g_airData.mach;
        flight.dynamicPressurePa = g_airData.dynamicPressurePa;
    }

    // The lift that carries the weight, and the angle of attack that gives it.
    const double CLreq = (g_simState.totalWeightKg * kGravity /
                          (Clamp(flight.dynamicPressurePa, 10.0, 1000000.0) * kWingAreaM2)) /
                         Clamp(t.DCL->Lookup(flight.mach, 0.0), 0.1, 2.0);
    double alphaT = t.AOA_CL->Lookup(CLreq, 0.0);

    // Flaps carry part of the lift (and pitch the nose down): three passes
    // converge the angle with their share taken off.
    double flapMoment = 0.0;
    if ((initMode > 1.0 && !refused) || startWindow) {
        if (initMode == 2.0) fc.leftFlapDeg = 27.0;
        if (initMode == 3.0) fc.leftFlapDeg = 45.0;
        for (int i = 0; i < 3; ++i) {
            const double avgFlap = AverageFlapDeg();
            alphaT =
                t.AOA_CL->Lookup(CLreq - t.CLTEF->Lookup(alphaT, avgFlap) *
                                             InterpolateLinear(avgFlap, 27.0, 45.0, 1.0, 0.825) *
                                             InterpolateLinear(alphaT, 14.0, 50.0, 1.0, 0.2) * fc.leftFlapDeg,
                                 0.0);
        }
        flapMoment = InterpolateLinear(alphaT, 14.0, 50.0, 1.0, 0.3) * t.CMTEF->Lookup(alphaT, 0.0);
    }

    const double alphaRad = alphaT * kDegToRad;
    StartTrim trim{};
    trim.alphaDeg = alphaT;
    trim.uInit = flight.tas * std::cos(alphaRad);
    trim.wInit = flight.tas * std::sin(alphaRad);

    const double n = InterpolateLinear(fc.leftFlapDeg, 27.0, 45.0, 0.65, 0.55) * flapMoment * fc.leftFlapDeg +
                     (g_massProperties.cgFraction - 0.25) * (-CLreq * std::cos(alphaRad)) -
                     t.CM0->Lookup(flight.mach, 0.0) - t.CMAOA->Lookup(alphaT, 0.0);
    trim.trimSetting = TrimSetting(TrimStabilator(n, alphaT, flight.mach));

    if (g_simState.onGround == 0.0 && dyn.trimTime < 6.0 && initMode == 0.0)
        fc.pitchTrim = fc.leftFlapDeg == 0.0 ? trim.trimSetting * 1.2 : trim.trimSetting;
    CallSetLVarValue("aoa_reset", "number", trim.alphaDeg);
    CallSetLVarValue("trim_reset", "number", trim.trimSetting);
    return trim;
}
