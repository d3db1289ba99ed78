#include "host/world/motion/motion.h"

#include <algorithm>
#include <cmath>

namespace simhost {
namespace {

constexpr double kPi = 3.14159265358979323846;

double WrapTwoPi(double a) {
    a = std::fmod(a, 2.0 * kPi);
    return a < 0.0 ? a + 2.0 * kPi : a;
}

double WrapPi(double a) { return WrapTwoPi(a + kPi) - kPi; }

// A value read back for the state: a non-finite one keeps the last good value.
double Finite(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

// The body velocities and rates of the state; a non-finite component is
// taken (and stored) as 0, so a bad write cannot poison the position.
Vec3 StateVector(SimVars& vars, const std::int32_t (&ids)[3]) {
    Vec3 v = GetVec(vars, ids);
    double* c[3] = {&v.x, &v.y, &v.z};
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(*c[i])) {
            *c[i] = 0.0;
            vars.Set(ids[i], 0, 0.0);
        }
    return v;
}

}  // namespace

void SyncAttitude(MotionState& m, SimVars& vars, const WorldVars& ids) {
    const double pitch = Finite(vars.Get(ids.pitch), m.pitch);
    const double bank = Finite(vars.Get(ids.bank), m.bank);
    const double heading = Finite(vars.Get(ids.heading), m.heading);
    if (m.hasAttitude && pitch == m.pitch && bank == m.bank && heading == m.heading) return;
    // The simulator's signs: pitch positive nose down, bank positive left wing down.
    m.attitude = QuatFromEuler({-bank, -pitch, heading});
    m.hasAttitude = true;
    m.pitch = pitch, m.bank = bank, m.heading = heading;
}

void IntegrateMotion(MotionState& m, SimVars& vars, const WorldVars& ids, double dt) {
    const Vec3 v = FrdFromSimBody(StateVector(vars, ids.velocityBody));
    const Vec3 w = FrdRatesFromSim(StateVector(vars, ids.rotationVelocityBody));
    const double lat = Finite(vars.Get(ids.latitude), m.latitude);
    const double lon = Finite(vars.Get(ids.longitude), m.longitude);
    const double alt = Finite(vars.Get(ids.altitude), m.altitude);
    // The velocity in the world at the attitude halfway through the step.
    const Vec3 ned = Rotation(TurnedBy(m.attitude, w, dt / 2.0)).Rotate(v);
    m.attitude = TurnedBy(m.attitude, w, dt);

    const double radius = kEarthRadiusM + alt - ned.z * dt / 2.0;
    const double newLat = std::clamp(lat + ned.x * dt / radius, -kPi / 2 + 1e-9, kPi / 2 - 1e-9);
    const double newLon = WrapPi(lon + ned.y * dt / (radius * std::cos((lat + newLat) / 2.0)));
    m.latitude = newLat, m.longitude = newLon, m.altitude = alt - ned.z * dt;
    vars.Set(ids.latitude, 0, m.latitude);
    vars.Set(ids.longitude, 0, m.longitude);
    vars.Set(ids.altitude, 0, m.altitude);
}

void PublishMotion(MotionState& m, SimVars& vars, const WorldVars& ids, const HostAcceleration& a) {
    const Euler e = EulerFromQuat(m.attitude);
    m.pitch = -e.theta, m.bank = -e.phi, m.heading = WrapTwoPi(e.psi);
    vars.Set(ids.pitch, 0, m.pitch);
    vars.Set(ids.bank, 0, m.bank);
    vars.Set(ids.heading, 0, m.heading);
    m.latitude = vars.Get(ids.latitude), m.longitude = vars.Get(ids.longitude),
    m.altitude = vars.Get(ids.altitude);
    constexpr double kDeg = 180.0 / kPi;
    vars.SetLatLonAlt(ids.structLatLonAlt, 0, {m.latitude * kDeg, m.longitude * kDeg, m.altitude});

    const Rotation r(m.attitude);
    const Vec3 v = FrdFromSimBody(GetVec(vars, ids.velocityBody));
    const Vec3 w = FrdRatesFromSim(GetVec(vars, ids.rotationVelocityBody));
    const Vec3 ned = r.Rotate(v);
    SetVec(vars, ids.velocityWorld, SimWorldFromNed(ned));
    const double horizontal = std::hypot(ned.x, ned.y);
    vars.Set(ids.groundVelocity, 0, horizontal);
    vars.Set(ids.surfaceRelativeGroundSpeed, 0, horizontal);
    vars.Set(ids.verticalSpeed, 0, -ned.z);
    const double cosTheta = std::cos(e.theta);
    vars.Set(ids.deltaHeadingRate, 0,
             std::fabs(cosTheta) > 1e-9 ? (w.y * std::sin(e.phi) + w.z * std::cos(e.phi)) / cosTheta : 0.0);

    SetVec(vars, ids.accelerationBody, SimBodyFromFrd(a.linear));
    SetVec(vars, ids.rotationAccelerationBody, SimRatesFromFrd(a.angular));
    // In the world: the specific force plus gravity.
    SetVec(vars, ids.accelerationWorld,
           SimWorldFromNed(r.Rotate(a.specificForce) + Vec3{0.0, 0.0, kGravity}));
    // The load factor: the specific force along the body's up axis, in g.
    const double g = -a.specificForce.z / kGravity;
    vars.Set(ids.gForce, 0, g);
    vars.Set(ids.minGForce, 0, std::min(vars.Get(ids.minGForce), g));
    vars.Set(ids.maxGForce, 0, std::max(vars.Get(ids.maxGForce), g));
}

}  // namespace simhost
