// The aircraft on a flat field: the contact points of the configuration
// (wheels on their legs and points of the airframe) against the ground,
// where a wheel touches only while its leg is down and locked (a leg stowed,
// in transit or collapsed carries nothing, and the belly or the wing tip of
// that side comes down and scrapes), with a spring-damper normal force at
// each point that touches, rolling and side friction at the wheels and
// sliding friction at the airframe (scaled by the surface's type and
// condition), braking from the brake
// positions, nose-wheel steering, a pitching moment from the elevator and
// the dynamic pressure (the add-on takes its pitch acceleration on the
// ground from the host alone), and the engines' thrust along the body's
// forward axis (the add-on takes it out again and adds its own).
//
// One step advances the body velocities and rates by dt under gravity,
// these forces and the turn of the body axes, exactly as the add-on's ground
// equations add the reported accelerations to its own terms. The normal
// forces are taken at the end of the step (implicit Euler, solved as one
// linear system over the six velocities), so the stiff struts neither
// bounce nor drift at any frame rate; friction never reverses a slip within
// a step, and wheels that a force below their grip pushes (the thrust
// against the brakes, say) stand still. Nothing here depends on how the
// velocities came about: a written
// velocity and the host's own give the same forces.
#pragma once

#include "host/world/config/aircraft_config.h"
#include "host/world/motion/motion.h"

namespace simhost {

struct GroundInputs {
    Quat attitude;
    Vec3 velocity, rates;  // FRD
    Vec3 velocityRate;  // of the body velocities since the last step, FRD (what the add-on wrote in the air)
    double heightM = 0;    // of the reference point above the field
    double massKg = 0;
    double inertia[4] = {0, 0, 0, 0};   // Ixx, Iyy, Izz, Ixz in kg m²
    double legPosition[3] = {0, 0, 0};  // nose, left, right; 0 up, 1 down
    double steer = 0;                   // -1..1, positive to the right
    double brakeLeft = 0, brakeRight = 0;
    double elevator = 0;  // -1..1, positive nose up
    double dynamicPressurePa = 0;
    double thrustN = 0;  // of the simulator's engines, along the forward axis
    int surfaceType = 4, surfaceCondition = 0;
};

struct GroundResult {
    bool onGround = false;
    HostAcceleration acceleration;
    Vec3 velocity, rates;               // after the step (FRD)
    double compression[3] = {0, 0, 0};  // of each leg's strut, m, while its wheel touches
    double wheelSpeed[3] = {0, 0, 0};   // rolling speed of each wheel, m/s, while it touches
};

GroundResult StepGround(const AircraftConfig& config, const GroundInputs& in, double dt);

// Friction coefficients of the simulator's surface codes.
double RollingResistance(int surfaceType);
double FrictionLimit(int surfaceType, int surfaceCondition);

}  // namespace simhost
