// Vector and quaternion arithmetic for the aircraft as a rigid body. The
// models compute in the aerodynamicist's axes: body x forward, y right,
// z down (FRD) with rates p, q, r about them, and the local north-east-down
// frame (NED). The simulator's variables use body x right, y up, z forward
// and world x east, y up, z north; the conversions below are the only place
// where the two meet.
#pragma once

#include <cmath>

#include "host/world/motion/attitude.h"

namespace simhost {

inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double s, const Vec3& a) { return {s * a.x, s * a.y, s * a.z}; }
inline double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Norm(const Vec3& a) { return std::sqrt(Dot(a, a)); }

// Simulator body axes (x right, y up, z forward) to FRD and back; the same
// mapping serves velocities, accelerations, rates and angular accelerations
// (pitch and roll rates change sign with their axes).
inline Vec3 FrdFromSimBody(const Vec3& s) { return {s.z, s.x, -s.y}; }
inline Vec3 SimBodyFromFrd(const Vec3& f) { return {f.y, -f.z, f.x}; }
inline Vec3 FrdRatesFromSim(const Vec3& s) { return {-s.z, -s.x, s.y}; }
inline Vec3 SimRatesFromFrd(const Vec3& f) { return {-f.y, f.z, -f.x}; }
// NED to the simulator's world axes (x east, y up, z north).
inline Vec3 SimWorldFromNed(const Vec3& n) { return {n.y, -n.z, n.x}; }

// A unit quaternion turning FRD body vectors into NED vectors.
struct Quat {
    double w = 1.0, x = 0.0, y = 0.0, z = 0.0;
};

inline Quat operator*(const Quat& a, const Quat& b) {
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

inline Quat Normalized(const Quat& q) {
    const double n = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    if (!(n > 0.0) || !std::isfinite(n)) return Quat{};
    return {q.w / n, q.x / n, q.y / n, q.z / n};
}

// Roll, pitch and yaw in the usual order (yaw first): phi right wing down,
// theta nose up, psi clockwise from north; radians.
struct Euler {
    double phi = 0.0, theta = 0.0, psi = 0.0;
};

inline Quat QuatFromEuler(const Euler& e) {
    const double cr = std::cos(e.phi / 2), sr = std::sin(e.phi / 2);
    const double cp = std::cos(e.theta / 2), sp = std::sin(e.theta / 2);
    const double cy = std::cos(e.psi / 2), sy = std::sin(e.psi / 2);
    return Normalized({cr * cp * cy + sr * sp * sy, sr * cp * cy - cr * sp * sy, cr * sp * cy + sr * cp * sy,
                       cr * cp * sy - sr * sp * cy});
}

inline Euler EulerFromQuat(const Quat& q) {
    const double s = 2.0 * (q.w * q.y - q.z * q.x);
    return {std::atan2(2.0 * (q.w * q.x + q.y * q.z), 1.0 - 2.0 * (q.x * q.x + q.y * q.y)),
            std::asin(s > 1.0 ? 1.0 : (s < -1.0 ? -1.0 : s)),
            std::atan2(2.0 * (q.w * q.z + q.x * q.y), 1.0 - 2.0 * (q.y * q.y + q.z * q.z))};
}

// The rotation of the body by the rates over dt, exact for constant rates.
inline Quat TurnedBy(const Quat& q, const Vec3& rates, double dt) {
    const double angle = Norm(rates) * dt;
    if (!(angle > 0.0)) return q;
    const double k = std::sin(angle / 2.0) / Norm(rates);
    return Normalized(q * Quat{std::cos(angle / 2.0), k * rates.x, k * rates.y, k * rates.z});
}

// The rotation matrix of a quaternion: Rotate gives body to NED, Unrotate NED to body.
struct Rotation {
    double m[3][3];
    explicit Rotation(const Quat& q) {
        const double w = q.w, x = q.x, y = q.y, z = q.z;
        m[0][0] = 1 - 2 * (y * y + z * z), m[0][1] = 2 * (x * y - w * z), m[0][2] = 2 * (x * z + w * y);
        m[1][0] = 2 * (x * y + w * z), m[1][1] = 1 - 2 * (x * x + z * z), m[1][2] = 2 * (y * z - w * x);
        m[2][0] = 2 * (x * z - w * y), m[2][1] = 2 * (y * z + w * x), m[2][2] = 1 - 2 * (x * x + y * y);
    }
    Vec3 Rotate(const Vec3& b) const {
        return {m[0][0] * b.x + m[0][1] * b.y + m[0][2] * b.z, m[1][0] * b.x + m[1][1] * b.y + m[1][2] * b.z,
                m[2][0] * b.x + m[2][1] * b.y + m[2][2] * b.z};
    }
    Vec3 Unrotate(const Vec3& n) const {
        return {m[0][0] * n.x + m[1][0] * n.y + m[2][0] * n.z, m[0][1] * n.x + m[1][1] * n.y + m[2][1] * n.z,
                m[0][2] * n.x + m[1][2] * n.y + m[2][2] * n.z};
    }
    // The local vertical (down) in body axes.
    Vec3 DownInBody() const { return {m[2][0], m[2][1], m[2][2]}; }
};

}  // namespace simhost
