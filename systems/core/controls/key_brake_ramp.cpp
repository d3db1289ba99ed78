// The key brakes: while the BRAKES key is held the simulator repeats its
// event, and each side's brake ramps from released to full at 10922 per
// second (3 s for the whole travel), falling back to released 0.3 s after
// the last event. Not while a brake axis is in use.
#include <cmath>

#include "systems/core/connection/dispatch_steps.h"
#include "systems/core/controls/axis_limits.h"
#include "systems/core/controls/input_records.h"

namespace {

constexpr double kRampPerSecond = 10922.0;
constexpr std::int32_t kReleased = kAxisMin;
constexpr std::int32_t kFull = kAxisMax;
constexpr double kHoldTimeout = 0.3;

// Within the brake's travel both ways; a value that is no number releases.
std::int32_t ClampBrake(double value) {
    if (!(value > kReleased)) return kReleased;
    if (value > kFull) return kFull;
    return static_cast<std::int32_t>(value);
}

}  // namespace

void RampKeyBrakes(ControlInputs& inputs, double now) {
    if (inputs.brakeAxisActive != 0) return;
    for (int side = 0; side < 2; ++side) {
        std::int32_t& brake = inputs.brake[side];
        double& stamp = inputs.keyBrakeStamp[side];
        const std::int32_t count = inputs.keyBrakeCount[side];
        if (count > inputs.keyBrakeTaken[side]) {
            // The first event of a press starts the ramp from released; the
            // later ones move the brake by the time since the last step.
            brake =
                stamp != -1.0 ? ClampBrake(brake + std::trunc((now - stamp) * kRampPerSecond)) : kReleased;
            inputs.keyBrakeTaken[side] = count;
            stamp = now;
        } else if (now - stamp > kHoldTimeout) {
            stamp = -1.0;
            inputs.keyBrakeCount[side] = 0;
            inputs.keyBrakeTaken[side] = 0;
            brake = kReleased;
        }
    }
}
