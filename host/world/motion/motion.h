// The aircraft's motion. The body velocities and rotation rates in the
// variables are the state: the add-on writes them (or, on the ground, the
// ground model advances them); this model integrates position on a round
// earth and attitude as a quaternion from them in every unpaused frame,
// and reports what follows: attitude angles, world velocities, ground and
// vertical speed, the heading rate and the accelerations of the host's own
// forces (never differences of written velocities).
//
// The accelerations: on the ground ACCELERATION BODY is the rate of change
// of the body velocities under gravity, the ground's forces and the
// engines' thrust (per mass) and the turn of the body axes, and ROTATION
// ACCELERATION BODY that of the rates under the ground's moments (the
// add-on adds both to its own aerodynamic terms in place of its gravity and
// kinematic terms, and its own thrust in place of the engines'). In the
// air the host adds no force of its own: ACCELERATION BODY is gravity alone
// in body axes and the rotational accelerations are 0. ACCELERATION WORLD is
// the specific force plus gravity in world axes, and G FORCE the specific
// force along the body's up axis in g: on the ground from the host's own
// forces, in the air from the motion the add-on writes, the rate of change
// of the body velocities from one step to the next plus the turn of the
// body axes (rates times velocities), less gravity. A level turn shows
// 1/cos(bank), and a pull-up its load factor while the speed changes.
//
// Attitude is kept relative to the local north-east-down frame, so flying
// at a constant attitude follows a rhumb line; the turn of that frame over
// the sphere is not applied. An attitude or position that the variables
// hold and this model did not set (a client's write of PLANE PITCH or BANK
// DEGREES, a tester's write, a pin) becomes the state.
#pragma once

#include "host/world/motion/rigid_body.h"
#include "host/world/vars/sim_vars.h"
#include "host/world/vars/world_vars.h"

namespace simhost {

// The sphere the add-on's navigation geometry uses (3437.746826171875 NM).
constexpr double kEarthRadiusM = 3437.746826171875 * 1852.0;
constexpr double kGravity = 9.80665;

struct MotionState {
    Quat attitude;  // FRD body to local NED
    bool hasAttitude = false;
    // The attitude and position as this model last set them.
    double pitch = 0, bank = 0, heading = 0, latitude = 0, longitude = 0, altitude = 0;
    // The body velocities (FRD) after the last step, for their rate of change.
    Vec3 velocity;
    bool hasVelocity = false;
};

// The accelerations the host reports, in FRD body axes: the rate of change
// of the body velocities and rotation rates under the host's own forces, and
// the specific force (non-gravitational force per mass) behind G FORCE.
struct HostAcceleration {
    Vec3 linear, angular, specificForce;
};

// Takes over an attitude the variables hold that this model did not set.
void SyncAttitude(MotionState& m, SimVars& vars, const WorldVars& ids);
// Position and attitude after dt with the body velocities and rates.
void IntegrateMotion(MotionState& m, SimVars& vars, const WorldVars& ids, double dt);
// Attitude angles, world velocities, ground and vertical speed, heading rate,
// position record; and the accelerations, world ones included, and G FORCE.
void PublishMotion(MotionState& m, SimVars& vars, const WorldVars& ids, const HostAcceleration& a);

}  // namespace simhost
