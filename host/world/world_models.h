// The world models of the user aircraft and the order in which one frame
// advances them: motion (position and attitude from the body velocities
// and rates), gear legs, fuel and mass properties, the ground (contact
// forces, and on the ground the host's own velocities), then what follows
// from the new state: gear keyframes, reported motion and accelerations,
// atmosphere and air data, magnetic heading. The simulator's own engines
// join here as a force (TURB ENG JET THRUST reports it) when they land.
#pragma once

#include "host/world/aircraft_config.h"
#include "host/world/environment.h"
#include "host/world/motion.h"
#include "host/world/world_vars.h"

namespace simhost {

struct WorldModels {
    explicit WorldModels(const SimVars& vars) : ids(vars) {}
    WorldVars ids;
    AircraftConfig aircraft;
    MotionState motion;
    double fieldElevationM = 0.0;  // the flat field under the aircraft
};

// Fills the tanks and payload stations from the configuration and, on the
// ground, sets the aircraft on its gear at rest on the field at the start
// altitude (the gear decides pitch and bank); an airborne start flies over
// a field at sea level.
void StartWorld(WorldModels& world, SimVars& vars, const WorldEnvironment& env, bool onGround);
// One frame of dt seconds; dt = 0 only derives the reported values.
void AdvanceWorld(WorldModels& world, SimVars& vars, const WorldEnvironment& env, double dt);

}  // namespace simhost
