/*
 * Moves the three gear legs toward the handle, then turns the result of the ground step into
 * animation positions and wheel speeds. The two functions meet only in the simulation variables:
 * PublishGearContact adds the strut compression to whatever leg position stands there when it
 * runs.
 */
#include "host/world/ground/gear.h"

#include <algorithm>
#include <cmath>

namespace simhost {
namespace {
// A wheel in the air spins down with this time constant, s.
constexpr double kWheelSpinDown = 5.0;
}  // namespace

void AdvanceGearLegs(GearLegs& legs, SimVars& vars, const WorldVars& ids, double dt) {
    const double target = vars.Get(ids.gearHandle) >= 0.5 ? 1.0 : 0.0;
    const double step = kGearLegRate * dt;
    for (int i = 0; i < 3; ++i) {
        const std::int32_t leg = ids.gearPosition[i];
        const std::uint32_t writes = vars.WriteCount(leg, 0);
        const bool written = writes != legs.writes[i];
        legs.writes[i] = writes;
        // A position outside 0..1 is taken at the nearest end, a non-finite one at the handle's.
        double p = vars.Get(leg);
        p = std::isfinite(p) ? std::clamp(p, 0.0, 1.0) : target;
        // A leg within one step of its target lands on it exactly, as the ground contact needs a
        // full 1.0 to lock. With dt = 0.1 the step is 0.025: 0.5 goes to 0.525 and 0.98 to 1.
        if (!written) p = std::fabs(target - p) <= step ? target : p + std::copysign(step, target - p);
        vars.Set(leg, 0, p);
    }
    const double rudder = vars.Get(ids.rudderPosition);
    // Read back after the loop, so the steering follows this frame's leg position.
    const bool noseDown = vars.Get(ids.gearPosition[0]) > 0.99;
    vars.Set(ids.steerAnglePct, 0, noseDown && std::isfinite(rudder) ? std::clamp(rudder, -1.0, 1.0) : 0.0);
}

void PublishGearContact(SimVars& vars, const WorldVars& ids, const AircraftConfig& config,
                        const GroundResult& ground, double dt) {
    double stroke[3] = {0, 0, 0}, radius[3] = {0, 0, 0};
    for (int i = 0; i < config.contactCount; ++i) {
        const ContactPoint& p = config.contacts[static_cast<std::size_t>(i)];
        if (p.wheel) stroke[p.leg] = p.stroke, radius[p.leg] = p.wheelRadius;
    }
    // A negative dt counts as 0, or the factor would exceed 1 and speed the wheel up. After 5 s
    // about 37% of the spin is left.
    const double spinDown = std::exp(-std::max(dt, 0.0) / kWheelSpinDown);
    for (int leg = 0; leg < 3; ++leg) {
        // A strut pressed 0.15 m into a 0.3 m stroke gives 0.5. A leg without a wheel contact
        // keeps stroke 0 and skips the division.
        const double compression =
            stroke[leg] > 0.0 ? std::clamp(ground.compression[leg] / stroke[leg], 0.0, 1.0) : 0.0;
        // Canonical: the keyframe over 100.
        vars.Set(ids.gearAnimation, leg, vars.Get(ids.gearPosition[leg]) + compression);
        const double spin = ground.compression[leg] > 0.0 && radius[leg] > 0.0
                                ? ground.wheelSpeed[leg] / radius[leg]
                                : vars.Get(ids.wheelRpm[leg]) * spinDown;
        vars.Set(ids.wheelRpm[leg], 0, spin);
    }
}

}  // namespace simhost
