// Overheated wheels: on the ground, a fully extended wheel rolling faster
// than 90 % of its tyre's limit speed, or a main wheel braked hard above
// 110 kt, may overheat; its tyre then goes flat for good. The chance is
// drawn against a new threshold once per second and grows with the speed
// up to certainty at 1.25 times the limit. The limit speed falls on hot
// days and high up.
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/gear/gear_parts.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "platform/crt.h"

namespace {

constexpr double kMpsPerKt = 1.852 / 3.6;
constexpr double kHardBrakingAboveMps = 56.58888888888889;  // 110 kt

double TireLimitSpeedKt() {
    const AirDataState& a = g_airData;
    return Clamp(InterpolateLinear(a.isaDeviationK, -40.0, 60.0, 256.0, 214.0) -
                     InterpolateLinear(a.planeAltitudeFt, 0.0, 8000.0, 0.0, 30.0),
                 184.0, 256.0);
}

void Overheat(GearLeg& leg, double chance) {
    if (NewSecond()) leg.overheatThreshold = crt::rand() % 100 + 1;
    if (chance >= leg.overheatThreshold) leg.wheelOverheated = 1.0;
}

}  // namespace

void RunWheelOverheat() {
    const SimState& s = g_simState;
    if (s.onGround != 1.0) return;
    const double limitKt = TireLimitSpeedKt();
    const double gs = g_airData.groundSpeedMps;
    const double gsKt = GroundSpeedKt();
    const bool fast = gs > 0.9 * limitKt * kMpsPerKt;
    for (int i = 0; i < kGearLegs; ++i) {
        GearLeg leg = Leg(i);
        if (!(leg.position > 0.99) || leg.wheelOverheated != 0.0) continue;
        if (i == 0) {
            if (fast) Overheat(leg, InterpolateLinear(gsKt, 0.9 * limitKt, 1.25 * limitKt, 10.0, 100.0));
            continue;
        }
        const double brake = i == 1 ? s.brakeLeft : s.brakeRight;
        if (!fast && !(gs > kHardBrakingAboveMps && brake > 0.75)) continue;
        const double least = Clamp(brake * 100.0 - 75.0, 0.0, 10.0) + 10.0;
        Overheat(leg, InterpolateLinear(gsKt, 0.9 * limitKt, 1.25 * limitKt, least, 100.0));
    }
}
