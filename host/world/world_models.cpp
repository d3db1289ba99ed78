/*
 * Places the aircraft in the world at start and then moves it forward one frame at a time, with
 * SimVars as the shared store that the models read from and write to. StartWorld loads fuel and
 * mass, solves for the height and attitude at which the wheels carry the weight, and ends with a
 * zero-length AdvanceWorld so that the reported values match the start state. AdvanceWorld moves
 * the aircraft first, then gathers the ground step's inputs from the updated variables, and
 * publishes after the ground step has had its say on the velocities. MotionState carries the last
 * velocity from one frame to the next, and fieldElevationM links altitude to height above the
 * field.
 */
#include "host/world/world_models.h"

#include <algorithm>
#include <cmath>

#include "host/world/atmosphere/atmosphere.h"
#include "host/world/engines/engines.h"
#include "host/world/engines/fuel.h"
#include "host/world/ground/gear.h"
#include "host/world/ground/ground_contact.h"
#include "host/world/motion/mass_properties.h"
#include "host/world/radios/nav_radios.h"
#include "host/world/simmodules/magvar.h"

namespace simhost {
namespace {

constexpr double kSlugFt2 = 1.35581795;  // kg m² per slug ft²

// The static balance of the wheels with the legs down: the resultant of
// their spring forces (less the weight) and its moments about the
// reference point, for a height and attitude. The wheels hold the engines'
// thrust back at their contact points, so its pitching moment is in the
// balance too (shared by load, where the ground step shares it by what
// each wheel can hold: with the contact points at one height the pitching
// moment is the same).
void Balance(const AircraftConfig& c, double mass, double thrustN, double h, double theta, double phi,
             double r[3]) {
    const Rotation rot(QuatFromEuler({phi, theta, 0.0}));
    const Vec3 down = rot.DownInBody();
    // The level part of the body's x axis, deliberately not normalised: thrust along x is then
    // exactly down.x of it along down plus this remainder, which the wheels hold.
    const Vec3 forward = Vec3{1.0, 0.0, 0.0} - down.x * down;
    Vec3 moment;
    double force = -mass * kGravity - thrustN * down.x, load = 0.0;
    for (int i = 0; i < c.contactCount; ++i) {
        const ContactPoint& p = c.contacts[static_cast<std::size_t>(i)];
        // Spring compression is the wheel's depth below the reference point less the height: 2.0 m
        // deep at height 1.8 m gives 0.2 m. A wheel clear of the ground counts as zero, never as a
        // pull. The total is needed before the second loop can share out the thrust.
        if (p.wheel) load += p.stiffness * std::max(0.0, Dot(down, p.position) - h);
    }
    for (int i = 0; i < c.contactCount; ++i) {
        const ContactPoint& p = c.contacts[static_cast<std::size_t>(i)];
        if (!p.wheel) continue;
        const double n = p.stiffness * std::max(0.0, Dot(down, p.position) - h);
        force += n;
        const double held = load > 0.0 ? thrustN * n / load : 0.0;
        moment = moment + Cross(p.position, -n * down - held * forward);
    }
    // The order force, pitching moment, rolling moment pairs with the unknowns height, pitch,
    // bank.
    r[0] = force, r[1] = moment.y, r[2] = moment.x;
}

// Height, pitch and bank at which the wheels carry the aircraft at rest
// (Newton's method); false when the gear cannot.
bool RestOnGear(const AircraftConfig& c, double mass, double thrustN, double x[3]) {
    double lowest = 0.0;
    for (int i = 0; i < c.contactCount; ++i)
        if (c.contacts[static_cast<std::size_t>(i)].wheel)
            lowest = std::max(lowest, c.contacts[static_cast<std::size_t>(i)].position.z);
    // Starting at 90 % of the deepest wheel's reach puts at least that wheel under load. With no
    // spring compressed the residuals would not react to height and the matrix below would be
    // singular.
    x[0] = lowest * 0.9, x[1] = 0.0, x[2] = 0.0;
    for (int iter = 0; iter < 50; ++iter) {
        double r[3], j[3][3];
        Balance(c, mass, thrustN, x[0], x[1], x[2], r);
        if (std::fabs(r[0]) + std::fabs(r[1]) + std::fabs(r[2]) < 1e-10 * mass) break;
        for (int k = 0; k < 3; ++k) {
            double y[3] = {x[0], x[1], x[2]}, rk[3];
            // One-sided differences: each unknown is nudged alone, filling one column of the
            // Jacobian.
            y[k] += 1e-7;
            Balance(c, mass, thrustN, y[0], y[1], y[2], rk);
            for (int e = 0; e < 3; ++e) j[e][k] = (rk[e] - r[e]) / 1e-7;
        }
        auto det3 = [](const double m[3][3]) {
            return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                   m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                   m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        };
        const double det = det3(j);
        // Written as a negated comparison so that a NaN determinant fails too, as well as a zero
        // one.
        if (!(std::fabs(det) > 0.0)) return false;
        for (int k = 0; k < 3; ++k) {
            double m[3][3];
            for (int e = 0; e < 3; ++e)
                for (int f = 0; f < 3; ++f) m[e][f] = f == k ? -r[e] : j[e][f];
            // Cramer's rule: column k is replaced by the negated residuals. Updating x here does
            // not disturb the remaining columns, because r and j stay fixed for the whole step.
            x[k] += det3(m) / det;
        }
        // Angles are in radians, so a solution tilted beyond about 29 degrees is given up.
        if (!std::isfinite(x[0]) || std::fabs(x[1]) > 0.5 || std::fabs(x[2]) > 0.5) return false;
    }
    return x[0] > 0.0;
}

// The ambient air at the aircraft's altitude.
EngineAir AirAt(const SimVars& vars, const WorldVars& ids, const WorldEnvironment& env) {
    const double h = vars.Get(ids.altitude);
    return {atmosphere::PressurePa(h, env.seaLevelPressurePa, env.temperatureOffsetK),
            atmosphere::TemperatureK(h, env.temperatureOffsetK)};
}

}  // namespace

void StartWorld(WorldModels& world, SimVars& vars, const WorldEnvironment& env, bool onGround) {
    const WorldVars& ids = world.ids;
    const AircraftConfig& c = world.aircraft;
    for (int t = 0; t < c.tankCount; ++t)
        vars.Set(ids.fuelTank[c.tanks[static_cast<std::size_t>(t)].tank], 0,
                 c.tanks[static_cast<std::size_t>(t)].capacityGallons);
    StartMassProperties(vars, ids, c);
    UpdateFuel(vars, ids);
    UpdateMassProperties(vars, ids, c);
    // On the ground the altitude variable must hold the field's elevation on entry. It is saved
    // here because the resting height is added to it below: a field at 100 m and a rest height of
    // 1.8 m give an altitude of 101.8 m.
    world.fieldElevationM = onGround ? vars.Get(ids.altitude) : 0.0;
    world.motion = MotionState{};
    world.gearLegs = GearLegs{};
    // The engines' start thrust for the balance on the gear; they start again at the height they rest at.
    StartEngines(world.engines, vars, AirAt(vars, ids, env));
    if (onGround) {
        double rest[3] = {0.0, 0.0, 0.0};
        // A gear that cannot carry the aircraft leaves it level, the lowest wheel just touching.
        if (!RestOnGear(c, vars.Get(ids.totalWeight), EngineThrustN(world.engines, vars), rest)) {
            rest[0] = 0.0, rest[1] = 0.0, rest[2] = 0.0;
            for (int i = 0; i < c.contactCount; ++i)
                rest[0] = std::max(rest[0], c.contacts[static_cast<std::size_t>(i)].position.z);
        }
        vars.Set(ids.altitude, 0, world.fieldElevationM + rest[0]);
        // The simulator's pitch and bank have the opposite sign to the solver's angles.
        vars.Set(ids.pitch, 0, -rest[1]);
        vars.Set(ids.bank, 0, -rest[2]);
        for (int i = 0; i < 3; ++i) {
            vars.Set(ids.velocityBody[i], 0, 0.0);
            vars.Set(ids.rotationVelocityBody[i], 0, 0.0);
        }
    }
    StartEngines(world.engines, vars, AirAt(vars, ids, env));
    AdvanceWorld(world, vars, env, 0.0);
}

void AdvanceWorld(WorldModels& world, SimVars& vars, const WorldEnvironment& env, double dt) {
    // A negative, infinite or NaN step becomes zero, which keeps the state still but still
    // publishes.
    if (!std::isfinite(dt) || dt < 0.0) dt = 0.0;
    const WorldVars& ids = world.ids;
    MotionState& motion = world.motion;
    SyncAttitude(motion, vars, ids);
    if (dt > 0.0) IntegrateMotion(motion, vars, ids, dt);
    AdvanceGearLegs(world.gearLegs, vars, ids, dt);
    // Taken after the motion step, so the engines see the air at the new altitude.
    const EngineAir air = AirAt(vars, ids, env);
    AdvanceEngines(world.engines, vars, ids, world.named, air, dt);
    UpdateFuel(vars, ids);
    UpdateMassProperties(vars, ids, world.aircraft);

    GroundInputs in;
    in.attitude = motion.attitude;
    in.velocity = FrdFromSimBody(GetVec(vars, ids.velocityBody));
    in.rates = FrdRatesFromSim(GetVec(vars, ids.rotationVelocityBody));
    // The stored velocity is the one left at the end of the last frame, so the difference is what
    // has changed in the variables since then. A change from 50 to 50.5 over 0.05 s gives a rate
    // of 10. Without a previous velocity or elapsed time the field keeps its default.
    if (dt > 0.0 && motion.hasVelocity) in.velocityRate = (1.0 / dt) * (in.velocity - motion.velocity);
    in.heightM = vars.Get(ids.altitude) - world.fieldElevationM;
    in.massKg = vars.Get(ids.totalWeight);
    for (int i = 0; i < 4; ++i) in.inertia[i] = vars.Get(ids.moi[i]) * kSlugFt2;
    for (int i = 0; i < 3; ++i) in.legPosition[i] = vars.Get(ids.gearPosition[i]);
    in.steer = vars.Get(ids.steerAnglePct);
    const double parking = vars.Get(ids.brakeParking);
    // The parking brake sets a floor for both sides: pedal 0.2 with parking 1.0 brakes at 1.0.
    in.brakeLeft = std::max(vars.Get(ids.brakeLeft), parking);
    in.brakeRight = std::max(vars.Get(ids.brakeRight), parking);
    in.elevator = vars.Get(ids.elevatorPosition);
    {
        const double rho = atmosphere::DensityKgM3(air.pressurePa, air.temperatureK);
        const Vec3 airMass =
            atmosphere::AirMassInBody(env, {vars.Get(ids.pitch), vars.Get(ids.bank), vars.Get(ids.heading)});
        // Both vectors are in the simulator's body axes, so the subtraction must come before any
        // conversion to the ground step's axes.
        const Vec3 rel = GetVec(vars, ids.velocityBody) - airMass;
        in.dynamicPressurePa = 0.5 * rho * Dot(rel, rel);
    }
    in.thrustN = EngineThrustN(world.engines, vars);
    in.surfaceType = static_cast<int>(vars.Get(ids.surfaceType));
    in.surfaceCondition = static_cast<int>(vars.Get(ids.surfaceCondition));
    const GroundResult ground = StepGround(world.aircraft, in, dt);
    // In the air, or in a zero-length step, the velocities in the variables are left untouched.
    if (ground.onGround && dt > 0.0) {
        SetVec(vars, ids.velocityBody, SimBodyFromFrd(ground.velocity));
        SetVec(vars, ids.rotationVelocityBody, SimRatesFromFrd(ground.rates));
    }
    // Read back after the possible write above, so the next frame's velocity rate does not include
    // the ground step's own correction.
    motion.velocity = FrdFromSimBody(GetVec(vars, ids.velocityBody));
    motion.hasVelocity = true;
    vars.Set(ids.simOnGround, 0, ground.onGround ? 1.0 : 0.0);
    vars.Set(ids.altAboveGround, 0, in.heightM);
    PublishGearContact(vars, ids, world.aircraft, ground, dt);
    PublishMotion(motion, vars, ids, ground.acceleration);
    // These last updates run on the frame's final position and velocities; moving them above the
    // write-back would report values from before the ground contact.
    UpdateAtmosphere(vars, ids, env);
    UpdateMagneticHeading(vars, ids);
    UpdateNavRadios(world.navaids, vars, ids);
}

}  // namespace simhost
