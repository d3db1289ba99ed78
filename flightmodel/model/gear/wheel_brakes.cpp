// The wheel brakes: the pilot's brakes act fully at a standstill and at
// three quarters from 0.5 m/s on. With the gear effects on, a failed brake
// system wears out (and pedal pressure wears it faster) until the failure
// is repaired, a wheel with a flat tyre keeps a tenth of its braking, and on
// wet, icy and snowy runways the brakes lose grip once rolling.
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_parts.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {

constexpr int kBrakeLeft = 246;  // BRAKE LEFT POSITION
constexpr int kBrakeRight = 247;

// The share of braking left on a slippery runway once rolling: wet, icy, snow.
constexpr double kSlipperyShare[3] = {0.7, 0.55, 0.4};

}  // namespace

void WriteWheelBrakes(const GearFrame& f) {
    LandingGearState& g = g_landingGear;
    const double gs = g_airData.groundSpeedMps;
    const double rolling = InterpolateLinear(gs, 0.0, 0.5, 1.0, 0.75);
    double left = f.pedal[0] / 100.0 * rolling;
    double right = f.pedal[1] / 100.0 * rolling;
    if (!(g_failureOptions.gearEffectsOn > 0.0)) {
        CallSetVelAccSC(kBrakeLeft, left);
        CallSetVelAccSC(kBrakeRight, right);
        return;
    }
    const double failure = g_failureEffects.wheelBrakeFailure;
    g.brakeHealth =
        failure == 0.0
            ? 1.0
            : Clamp(g.brakeHealth - failure / 1000.0 * f.dt - (left + right) * 0.1 * f.dt, 0.0, 1.0);
    left *= g.brakeHealth;
    right *= g.brakeHealth;
    left *= 1.0 - 0.9 * g.leftWheelOverheated;
    right *= 1.0 - 0.9 * g.rightWheelOverheated;
    const double condition = g_simState.surfaceCondition;
    if (condition == 1.0 || condition == 2.0 || condition == 3.0) {
        const double share =
            InterpolateLinear(gs, 0.1, 0.3, 1.0, kSlipperyShare[static_cast<int>(condition) - 1]);
        left *= share;
        right *= share;
    } else if (condition != 0.0) {
        return;  // a condition the simulator does not have: the brakes stay as they are
    }
    CallSetVelAccSC(kBrakeLeft, left);
    CallSetVelAccSC(kBrakeRight, right);
}
