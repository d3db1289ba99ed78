// The flight controls' last part: the flap angle of each side, then the
// cockpit's needles, stick, pedal and aileron animations and the simulator's
// surface positions, and the nose-wheel deflection last.
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/controls/flight_control_parts.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"

namespace {

// Definitions of the systems module's SimConnect writes.
enum Definition : int {
    kAileronPosition = 250,
    kElevatorPosition = 251,
    kTrailingEdgeFlapsLeftPct = 255,
    kTrailingEdgeFlapsRightPct = 256,
    kSpoilersHandlePosition = 261,
    kElevatorTrimPosition = 287,  // the visual model's rudder
};

// A jam counts only at exactly 1.0; the jam position then replaces the angle outright, without the
// health factor, so the drive no longer moves that side.
double FlapDeg(double jammed, double jamPosition, double factor) {
    return jammed == 1.0 ? jamPosition : factor * g_flightControls.flapPositionDeg;
}

}  // namespace

void WriteFlightControlOutputs(const FcsFrame& f) {
    FlightControlOutputs& o = g_flightControls;
    const FailureEffects& fx = g_failureEffects;
    // Set after DriveFlaps and ControlPitch have run, so outside a flight start their
    // pitching-moment factor and interconnect use the previous frame's side angles.
    o.leftFlapDeg = FlapDeg(fx.leftFlapJammed, fx.leftFlapJamPosition, g_healthFactors.leftFlapFactor);
    o.rightFlapDeg = FlapDeg(fx.rightFlapJammed, fx.rightFlapJamPosition, g_healthFactors.rightFlapFactor);
    // Positive when the right flap is further down: left 20 and right 27 give +7.
    o.flapAsymmetryDeg = -(o.leftFlapDeg - o.rightFlapDeg);

    // Without bus 4 nothing is written. With it, 27 degrees gives 60 at full bus 2 power, and 0 if
    // bus 2 is dead.
    if (f.bus[4] > 0.0) CallSetLVarValueSys(kLVarFlapsNeedle, o.leftFlapDeg / 45.0 * 100.0 * f.bus[2]);
    CallSetLVarValueSys(kLVarStickFA, f.stickForeAft);
    CallSetLVarValueSys(kLVarStickLR, f.stickLeftRight);
    CallSetLVarValueSys(kLVarPedalRudder, g_simState.rudderAxis);
    CallSetLVarValueSys(kLVarAilLeft, f.leftAileronDeg / 35.0);
    CallSetLVarValueSys(kLVarAilRight, f.rightAileronDeg / -35.0);

    CallSetSimVarsSC(kAileronPosition, f.leftAileronDeg / 35.0);
    // Each direction is scaled by its own full travel, with the sign turned: -17 degrees gives +1
    // and +8 gives -1.
    CallSetSimVarsSC(kElevatorPosition,
                     o.stabilatorDeg < 0.0 ? o.stabilatorDeg / -17.0 : o.stabilatorDeg * -0.125);
    CallSetSimVarsSC(kElevatorTrimPosition, o.rudderDeg / -30.0);
    // The flaps go out in percent, the speed brake below as a fraction: 45 degrees is 100 here but
    // 1 there.
    CallSetSimVarsSC(kTrailingEdgeFlapsLeftPct, o.leftFlapDeg / 45.0 * 100.0);
    CallSetSimVarsSC(kTrailingEdgeFlapsRightPct, o.rightFlapDeg / 45.0 * 100.0);
    CallSetSimVarsSC(kSpoilersHandlePosition, o.speedBrakeDeg / 45.0);

    CallSetLVarValueSys(kLVarNwsDeflection, f.nwsDeflection);
}
