#include "host/world/ground/ground_contact.h"

#include <algorithm>
#include <cmath>

namespace simhost {
namespace {

// The share of a slip that friction may remove in one step: it never
// reverses a slip and lets it die out over a few steps at any frame rate.
constexpr double kSlipCancel = 0.5;
// Airframe scraping on the surface grips half as well as a tyre.
constexpr double kSlidingShare = 0.5;
constexpr int kMaxContacts = 16;

struct Contact {
    Vec3 r;            // point, FRD
    double depth = 0;  // below the surface, m
    double stiffness = 0, damping = 0;
    Vec3 jl, ja;        // downward speed of the point = jl . v + ja . w
    double normal = 0;  // N
    bool active = false;
};

Vec3 InertiaTimes(const double* i, const Vec3& w) {
    return {i[0] * w.x - i[3] * w.z, i[1] * w.y, -i[3] * w.x + i[2] * w.z};
}

// Solves a x = b for a symmetric positive definite 6 x 6 system (Gaussian
// elimination with partial pivoting); false when singular.
bool Solve6(double a[6][6], double b[6], double x[6]) {
    for (int c = 0; c < 6; ++c) {
        int p = c;
        for (int r = c + 1; r < 6; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
        if (!(std::fabs(a[p][c]) > 1e-300)) return false;
        if (p != c) {
            for (int k = 0; k < 6; ++k) std::swap(a[c][k], a[p][k]);
            std::swap(b[c], b[p]);
        }
        for (int r = c + 1; r < 6; ++r) {
            const double f = a[r][c] / a[c][c];
            for (int k = c; k < 6; ++k) a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    for (int r = 5; r >= 0; --r) {
        double s = b[r];
        for (int k = r + 1; k < 6; ++k) s -= a[r][k] * x[k];
        x[r] = s / a[r][r];
    }
    return true;
}

Vec3 Unit(const Vec3& v) {
    const double n = Norm(v);
    return n > 0.0 ? (1.0 / n) * v : Vec3{};
}

double Sign(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }

// Only a leg that is down and locked carries its wheel: one stowed, in
// transit or collapsed folds under any load and leaves the airframe to touch.
bool LockedDown(double legPosition) { return legPosition >= 1.0; }

// A friction force against a slip speed: at most limit, and at most the
// share of the slip that a mass m may lose in dt.
double FrictionMagnitude(double limit, double slip, double massShare, double dt) {
    const double cancel = dt > 0.0 ? kSlipCancel * massShare * std::fabs(slip) / dt : limit;
    return std::min(limit, cancel);
}

// A wheel's friction force along one direction, against the slip speed
// along it and the push (the acceleration that the other forces give the
// aircraft along it): within the limit it takes off the share of the slip
// that its share m of the mass may lose in dt, and its share of the push
// (pushShare of the mass), so wheels that a force below their grip pushes
// stand still instead of creeping.
double FrictionAlong(double limit, double slip, double push, double massShare, double pushShare, double dt) {
    if (!(dt > 0.0)) return -Sign(slip) * limit;
    return -std::clamp(massShare * kSlipCancel * slip / dt + pushShare * push, -limit, limit);
}

// In the air the host adds no force: gravity alone, as the simulator
// reports it. The specific force is what the written motion implies: the
// rate of change of the body velocities and the turn of the body axes,
// less gravity.
GroundResult InTheAir(GroundResult out, const Vec3& gravity, const GroundInputs& in) {
    out.acceleration.linear = gravity;
    out.acceleration.specificForce = in.velocityRate + Cross(in.rates, in.velocity) - gravity;
    return out;
}

// The rolling resistance and braking of a wheel, a share of its load.
double WheelDrag(const AircraftConfig& config, const ContactPoint& p, const GroundInputs& in, double limit) {
    const double brake = p.brake == 1 ? in.brakeLeft : (p.brake == 2 ? in.brakeRight : 0.0);
    return std::min(RollingResistance(in.surfaceType) + config.brakeCoefficient * std::clamp(brake, 0.0, 1.0),
                    limit);
}

}  // namespace

double RollingResistance(int surfaceType) {
    switch (surfaceType) {
        case 0:
        case 4:
        case 9:
        case 15:
        case 17:
        case 23:
            return 0.02;  // concrete, asphalt, ice, oil, bitumen, tarmac
        case 16:
        case 18:
        case 19:
        case 20:
            return 0.03;  // steel mats, brick, macadam, planks
        case 7:
        case 12:
        case 13:
        case 14:
        case 22:
            return 0.05;  // turf, dirt, coral, gravel, shale
        case 1:
        case 3:
        case 5:
        case 6:
        case 8:
            return 0.07;  // grass kinds, snow
        case 21:
            return 0.10;  // sand
        case 2:
            return 0.30;  // water
        default:
            return 0.04;
    }
}

double FrictionLimit(int surfaceType, int surfaceCondition) {
    double byCondition = 0.8;  // dry
    if (surfaceCondition == 1)
        byCondition = 0.5;
    else if (surfaceCondition == 2)
        byCondition = 0.1;
    else if (surfaceCondition == 3)
        byCondition = 0.25;
    double byType = 0.8;
    if (surfaceType == 9)
        byType = 0.1;
    else if (surfaceType == 8)
        byType = 0.25;
    else if (surfaceType == 2)
        byType = 0.3;
    else if (surfaceType == 1 || surfaceType == 3 || surfaceType == 5 || surfaceType == 6)
        byType = 0.5;
    return std::min(byCondition, byType);
}

GroundResult StepGround(const AircraftConfig& config, const GroundInputs& in, double dt) {
    GroundResult out;
    out.velocity = in.velocity;
    out.rates = in.rates;
    const Rotation rot(in.attitude);
    const Vec3 down = rot.DownInBody();
    const Vec3 gravity = kGravity * down;
    const Vec3& v = in.velocity;
    const Vec3& w = in.rates;
    const double m = std::max(in.massKg, 1.0);
    const double inertia[4] = {std::max(in.inertia[0], 1.0), std::max(in.inertia[1], 1.0),
                               std::max(in.inertia[2], 1.0), in.inertia[3]};

    // The points below the surface.
    Contact contacts[kMaxContacts];
    const int n = std::min(config.contactCount, kMaxContacts);
    double stiffnessSum = 0.0;
    bool any = false;
    for (int i = 0; i < n; ++i) {
        const ContactPoint& p = config.contacts[static_cast<std::size_t>(i)];
        Contact& c = contacts[i];
        c.r = p.position;
        c.depth = Dot(down, c.r) - in.heightM;
        c.stiffness = p.stiffness;
        c.jl = down;
        c.ja = Cross(c.r, down);
        c.active = p.stiffness > 0.0 && c.depth > 0.0 && (!p.wheel || LockedDown(in.legPosition[p.leg]));
        if (c.active) stiffnessSum += p.stiffness, any = true;
    }
    if (!any) return InTheAir(out, gravity, in);

    // Friction from the loads of this moment; each point's share of the mass goes with its load.
    Vec3 frictionForce, frictionMoment;
    double loads[kMaxContacts] = {};
    double loadSum = 0.0;
    for (int i = 0; i < n; ++i) {
        Contact& c = contacts[i];
        if (!c.active) continue;
        const ContactPoint& p = config.contacts[static_cast<std::size_t>(i)];
        c.damping = 2.0 * p.dampingRatio * std::sqrt(c.stiffness * m * c.stiffness / stiffnessSum);
        const double rate = Dot(c.jl, v) + Dot(c.ja, w);
        loads[i] = std::max(0.0, c.stiffness * c.depth + c.damping * rate);
        loadSum += loads[i];
    }
    const double limit = FrictionLimit(in.surfaceType, in.surfaceCondition);
    const Vec3 thrust{std::isfinite(in.thrustN) ? in.thrustN : 0.0, 0.0, 0.0};
    // What gravity, the thrust and the turn of the body axes alone would do to the velocities.
    const Vec3 push = gravity + (1.0 / m) * thrust - Cross(w, v);
    // The wheels hold the push along their rolling direction as far as each
    // can: a braked main wheel takes more of it than the free nose wheel.
    double drags[kMaxContacts] = {}, dragSum = 0.0;
    for (int i = 0; i < n; ++i) {
        const ContactPoint& p = config.contacts[static_cast<std::size_t>(i)];
        if (contacts[i].active && p.wheel) drags[i] = WheelDrag(config, p, in, limit) * loads[i];
        dragSum += drags[i];
    }
    for (int i = 0; i < n && loadSum > 0.0; ++i) {
        const Contact& c = contacts[i];
        if (!c.active || loads[i] <= 0.0) continue;
        const ContactPoint& p = config.contacts[static_cast<std::size_t>(i)];
        const double share = m * loads[i] / loadSum;
        const Vec3 pointVelocity = v + Cross(w, c.r);
        Vec3 force;
        if (p.wheel) {
            const double angle = (p.leg == 0 ? in.steer : 0.0) * p.maxSteer;
            const Vec3 heading{std::cos(angle), std::sin(angle), 0.0};
            const Vec3 forward = Unit(heading - Dot(heading, down) * down);
            const Vec3 side = Unit(Cross(down, forward));
            const double roll = Dot(pointVelocity, forward), slip = Dot(pointVelocity, side);
            const double drag = drags[i];
            double along = FrictionAlong(drag, roll, Dot(push, forward), share, m * drag / dragSum, dt);
            double across = FrictionAlong(limit * loads[i], slip, Dot(push, side), share, share, dt);
            // Both together stay within the tyre's grip.
            const double total = std::hypot(along, across);
            if (total > limit * loads[i] && total > 0.0) {
                along *= limit * loads[i] / total;
                across *= limit * loads[i] / total;
            }
            force = along * forward + across * side;
        } else {
            const Vec3 sliding = pointVelocity - Dot(pointVelocity, down) * down;
            const double speed = Norm(sliding);
            force = -FrictionMagnitude(kSlidingShare * limit * loads[i], speed, share, dt) * Unit(sliding);
        }
        frictionForce = frictionForce + force;
        frictionMoment = frictionMoment + Cross(c.r, force);
    }

    // Everything but the normal forces: gravity, the turn of the body axes,
    // friction, the engines' thrust and the elevator's pitching moment.
    const double elevator = std::clamp(std::isfinite(in.elevator) ? in.elevator : 0.0, -1.0, 1.0);
    const double pitchMoment = config.elevatorPitchMoment * elevator * std::max(in.dynamicPressurePa, 0.0) *
                               config.wingArea * config.wingChord;
    const Vec3 forceOther = m * gravity - m * Cross(w, v) + frictionForce + thrust;
    const Vec3 momentOther =
        frictionMoment + Vec3{0.0, pitchMoment, 0.0} - Cross(w, InertiaTimes(inertia, w));

    // The velocities after the step with the normal forces at its end; a
    // point that would pull the aircraft down leaves the set.
    const double state[6] = {v.x, v.y, v.z, w.x, w.y, w.z};
    const double h = dt > 0.0 ? dt : 0.0;
    double next[6] = {0, 0, 0, 0, 0, 0};
    bool solved = false;
    for (int pass = 0; pass <= n && !solved; ++pass) {
        double a[6][6] = {};
        a[0][0] = a[1][1] = a[2][2] = m;
        a[3][3] = inertia[0], a[4][4] = inertia[1], a[5][5] = inertia[2];
        a[3][5] = a[5][3] = -inertia[3];
        const double other[6] = {forceOther.x,  forceOther.y,  forceOther.z,
                                 momentOther.x, momentOther.y, momentOther.z};
        double b[6];
        for (int r = 0; r < 6; ++r) {
            double mv = 0.0;
            for (int k = 0; k < 6; ++k) mv += a[r][k] * state[k];
            // With dt = 0 the solution is the accelerations of this moment instead.
            b[r] = h > 0.0 ? mv + h * other[r] : other[r];
        }
        any = false;
        for (int i = 0; i < n; ++i) {
            const Contact& c = contacts[i];
            if (!c.active) continue;
            any = true;
            const double j[6] = {c.jl.x, c.jl.y, c.jl.z, c.ja.x, c.ja.y, c.ja.z};
            const double gain = h > 0.0 ? h * (c.stiffness * h + c.damping) : 0.0;
            const double rate = Dot(c.jl, v) + Dot(c.ja, w);
            const double spring =
                h > 0.0 ? h * c.stiffness * c.depth : std::max(0.0, c.stiffness * c.depth + c.damping * rate);
            for (int r = 0; r < 6; ++r) {
                b[r] -= spring * j[r];
                for (int k = 0; k < 6; ++k) a[r][k] += gain * j[r] * j[k];
            }
        }
        if (!any || !Solve6(a, b, next)) break;
        solved = true;
        for (int i = 0; i < n; ++i) {
            Contact& c = contacts[i];
            if (!c.active) continue;
            const double rate = c.jl.x * next[0] + c.jl.y * next[1] + c.jl.z * next[2] + c.ja.x * next[3] +
                                c.ja.y * next[4] + c.ja.z * next[5];
            c.normal = h > 0.0
                           ? c.stiffness * c.depth + (c.stiffness * h + c.damping) * rate
                           : std::max(0.0, c.stiffness * c.depth + c.damping * (Dot(c.jl, v) + Dot(c.ja, w)));
            if (h > 0.0 && c.normal < 0.0) c.active = false, solved = false;
        }
    }
    if (!solved) return InTheAir(out, gravity, in);

    out.onGround = true;
    Vec3 normalForce;
    for (int i = 0; i < n; ++i)
        if (contacts[i].active) normalForce = normalForce - contacts[i].normal * down;
    out.acceleration.specificForce = (1.0 / m) * (normalForce + frictionForce + thrust);
    if (h > 0.0) {
        out.velocity = {next[0], next[1], next[2]};
        out.rates = {next[3], next[4], next[5]};
        out.acceleration.linear = (1.0 / h) * (out.velocity - v);
        out.acceleration.angular = (1.0 / h) * (out.rates - w);
    } else {
        out.acceleration.linear = {next[0], next[1], next[2]};
        out.acceleration.angular = {next[3], next[4], next[5]};
    }
    for (int i = 0; i < n; ++i) {
        const ContactPoint& p = config.contacts[static_cast<std::size_t>(i)];
        if (!contacts[i].active || !p.wheel) continue;
        out.compression[p.leg] = contacts[i].depth;
        const Vec3 pointVelocity = out.velocity + Cross(out.rates, contacts[i].r);
        const double angle = (p.leg == 0 ? in.steer : 0.0) * p.maxSteer;
        out.wheelSpeed[p.leg] = std::fabs(Dot(pointVelocity, {std::cos(angle), std::sin(angle), 0.0}));
    }
    return out;
}

}  // namespace simhost
