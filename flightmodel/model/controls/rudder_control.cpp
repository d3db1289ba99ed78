// The rudder: pedals, rudder trim through the yaw damper, the yaw damper's
// washed-out yaw-rate command, and a critically damped second-order
// actuator (natural frequency 40.212 rad/s) in bilinear form.
#include <cmath>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/controls/flight_control_parts.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "interface/prx_data_block.h"

namespace {

constexpr double kGearDownAbove = 0.75;
constexpr double kDamperLimitDeg = 6.0;
constexpr double kWashoutLimit = 2.0;
// The actuator's coefficients: 4 / w and 4 / w^2 for w = 40.212 rad/s.
constexpr double kFourOverW = 0.0994718394324346;
constexpr double kFourOverW2 = 0.0024736617100180125;
// Twice kFourOverW2; the three coefficients share one w and must change together.
constexpr double kEightOverW2 = 0.004947323420036025;

// Yaw-rate gain over impact pressure (psf).
double YawDamperCommand() {
    const FailureEffects& fx = g_failureEffects;
    const double q = g_airData.impactPressurePsf;
    const double q2 = q * q;
    const double q3 = q2 * q;
    // The gain is 1.757 at zero pressure and about 0.77 at 500 psf.
    const double command = (2.664e-06 * q2 - 8.336e-10 * q3 - 0.0031 * q + 1.757) * g_dynamics.yawRateDeg;
    // A hardover ignores the yaw rate. Its constant command passes the washout as a step that then
    // dies away.
    if (fx.ycasFailed == 1.0)
        return fx.ycasHardover == 1.0 ? 2.0 * fx.ycasGainFactor : fx.ycasGainFactor * command;
    return command;
}

// A frame without time keeps the actuator's state and output.
double Actuate(double u, double limit, double dt) {
    FlightControlState& c = g_fcsState;
    // With dt at 0 the formula would reduce to 2 * rudderOut1 - rudderOut2 and carry the last
    // movement on.
    if (dt == 0.0) return c.rudderOut1;
    const double dt2 = dt * dt;
    const double d = dt2 + kFourOverW * dt + kFourOverW2;
    // A steady u settles at out = u. The clamped value is what gets stored, so the state cannot
    // build up beyond the limit.
    const double out = Clamp((u + 2.0 * c.rudderCommand1 + c.rudderCommand2) * dt2 / d -
                                 (2.0 * dt2 - kEightOverW2) / d * c.rudderOut1 -
                                 (kFourOverW2 - kFourOverW * dt + dt2) / d * c.rudderOut2,
                             -limit, limit);
    // The older values must be shifted before the newer ones are overwritten.
    c.rudderCommand2 = c.rudderCommand1;
    c.rudderCommand1 = u;
    c.rudderOut2 = c.rudderOut1;
    c.rudderOut1 = out;
    return out;
}

}  // namespace

void ControlRudder(const FcsFrame& f) {
    const SimState& s = g_simState;
    FlightControlState& c = g_fcsState;
    const FailureEffects& fx = g_failureEffects;

    const double rudderTrim = CallGetLVarValue(kLVarRudTrimKn) * 2.0 * f.bus[0] * f.bus[1];
    const bool gearUp = s.gearRightPosition <= kGearDownAbove;
    // This also bounds the actuator's output, so a rudder at 20 degrees drops to 6 in the frame
    // the gear passes the threshold.
    const double limit = gearUp ? 6.0 : 30.0;  // the pedals' full travel
    const double pedal = -s.rudderAxis * limit;

    const double on = CallGetLVarValue(kLVarYawDamp) * f.bus[4] * f.bus[0] * f.bus[1];
    const double command = YawDamperCommand();
    // A constant command fades by (2 - dt) / (2 + dt) per frame, about 0.98 at 0.02 s.
    const double y =
        Clamp(((2.0 * command - 2.0 * c.yawDamperCommand) - (f.dt - 2.0) * c.washoutOut) / (f.dt + 2.0),
              -kWashoutLimit, kWashoutLimit) *
        f.hydUtility;
    // Stored even with the damper switched off, so the washout keeps following the yaw rate.
    c.yawDamperCommand = command;
    c.washoutOut = y;

    // Trim and damping share the 6 degrees: 2 of damping and 5 of trim give 6, not 7.
    const double damper = Clamp(y * on + on * rudderTrim, -kDamperLimitDeg, kDamperLimitDeg);
    double u = Clamp(damper * f.hydUtility + pedal, -limit, limit) * f.hydBoth;
    if (g_failureSchedule[kPrxRud].applied == 1.0 && fx.rudderJammed == 0.0) {
        // An offset of exactly 0 selects reduced effectiveness instead. The offset is added after
        // the hydraulic factor, so it acts without pressure too.
        if (fx.rudderOffsetDeg == 0.0)
            u *= fx.rudderEffectiveness;
        else
            u = Clamp(u + fx.rudderOffsetDeg, -limit, limit);
    }

    // Runs during a jam as well, so its state keeps following the pedals while the jam position is
    // shown.
    const double out = Actuate(u, limit, f.dt);
    g_flightControls.rudderDeg = fx.rudderJammed == 1.0 ? fx.rudderJamPosition : out;
}
