// Nose-wheel steering: engaged and disengaged by the steering button,
// released at lift-off and when the nose gear leaves its down range; its
// authority needs the utility hydraulics, the gear system and throttles
// below the top of the non-afterburning range.
#include <cmath>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/controls/flight_control_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {

constexpr double kNoseGearDownAbove = 0.57;  // GEAR ANIMATION POSITION:0
constexpr double kThrottleLimit = 0.85;
constexpr double kBlownTireShare = 0.95;  // of the authority that a blown nose tire takes away

double A(const char* name, const char* unit) { return CallGetSimVarValue('A', name, unit); }

// The rudder axis at standstill, the simulator's own steering angle from 0.5 m/s on.
double SteeringCommand() {
    const double simulator = A("GEAR CENTER STEER ANGLE PCT", "percent over 100");
    return simulator +
           2.0 * (simulator - g_simState.rudderAxis) * (Clamp(g_airData.groundSpeedMps, 0.0, 0.5) - 0.5);
}

// Braking both wheels alike with the rudder deflected.
bool EvenBrakingWithRudder() {
    const SimState& s = g_simState;
    const LandingGearState& gear = g_landingGear;
    return s.onGround == 1.0 && gear.leftWheelOverheated == 0.0 && gear.rightWheelOverheated == 0.0 &&
           std::fabs(s.brakeLeft - s.brakeRight) < 0.01 && (s.brakeLeft > 0.1 || s.brakeRight > 0.1) &&
           std::fabs(g_flightControls.rudderDeg) > 0.1;
}

}  // namespace

void SteerNoseWheel(FcsFrame& f) {
    const SimState& s = g_simState;
    FlightControlState& c = g_fcsState;
    const double blown = g_landingGear.noseWheelOverheated;
    const double steer = SteeringCommand();

    const double input = (1.0 - blown) * ReadFcsInput(kInputNoseWheelSteering) * f.bus[2] * f.bus[4];
    if (input != c.previousNwsInput) c.nwsEngaged = c.nwsEngaged == 1.0 ? 0.0 : 1.0;
    const double noseGearDown = A("GEAR ANIMATION POSITION:0", "number") > kNoseGearDownAbove ? 1.0 : 0.0;
    const bool liftOff = c.previousOnGround == 1.0 && s.onGround == 0.0;
    const bool noseGearLeftDown = c.previousNoseGearDown == 1.0 && noseGearDown == 0.0;
    if (liftOff || noseGearLeftDown) c.nwsEngaged = 0.0;
    c.previousNwsInput = input;
    c.previousOnGround = s.onGround;
    c.previousNoseGearDown = noseGearDown;

    const bool throttleHigh =
        g_engines[0].powerLever > kThrottleLimit || g_engines[1].powerLever > kThrottleLimit;
    const double base = (throttleHigh ? 0.0 : 1.0) * c.nwsEngaged * s.onGround * noseGearDown * f.hydUtility *
                        g_landingGear.gearSystemArmed;
    const double tire = 1.0 - kBlownTireShare * blown;
    g_flightControls.steeringAuthority =
        EvenBrakingWithRudder() ? tire : tire * (1.0 - g_failureEffects.noseWheelSteeringFailed) * base;
    f.nwsDeflection = Clamp(base * (blown == 1.0 ? s.rudderAxis : steer), -1.0, 1.0);
}
