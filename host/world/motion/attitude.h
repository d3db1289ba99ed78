// Body axes and the world frame in the simulator's conventions: body x
// right, y up, z forward; world x east, y up, z north. Pitch is positive
// nose down, bank positive left wing down, heading clockwise from north.
// A body vector turns into the world frame by bank, then pitch, then heading.
#pragma once

#include <cmath>

namespace simhost {

struct Vec3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

struct Attitude {
    double pitch = 0.0, bank = 0.0, heading = 0.0;  // radians
};

inline Vec3 BodyToWorld(const Vec3& b, const Attitude& a) {
    const double cr = std::cos(a.bank), sr = std::sin(a.bank);
    const double cp = std::cos(a.pitch), sp = std::sin(a.pitch);
    const double cy = std::cos(a.heading), sy = std::sin(a.heading);
    // bank about z
    const Vec3 r{b.x * cr - b.y * sr, b.x * sr + b.y * cr, b.z};
    // pitch about x
    const Vec3 p{r.x, r.y * cp - r.z * sp, r.y * sp + r.z * cp};
    // heading about y
    return {p.x * cy + p.z * sy, p.y, -p.x * sy + p.z * cy};
}

inline Vec3 WorldToBody(const Vec3& w, const Attitude& a) {
    const double cr = std::cos(a.bank), sr = std::sin(a.bank);
    const double cp = std::cos(a.pitch), sp = std::sin(a.pitch);
    const double cy = std::cos(a.heading), sy = std::sin(a.heading);
    const Vec3 p{w.x * cy - w.z * sy, w.y, w.x * sy + w.z * cy};
    const Vec3 r{p.x, p.y * cp + p.z * sp, -p.y * sp + p.z * cp};
    return {r.x * cr + r.y * sr, -r.x * sr + r.y * cr, r.z};
}

}  // namespace simhost
