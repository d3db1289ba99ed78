// The world models of the user aircraft and the order in which one frame
// advances them: motion (position and attitude from the body velocities
// and rates), gear legs, the engines (which burn fuel), fuel and mass
// properties, the ground (contact forces, and on the ground the host's own
// velocities), then what follows from the new state: gear keyframes,
// reported motion and accelerations, atmosphere and air data, magnetic
// heading, the NAV radios and marker beacons. The engines' thrust, as TURB ENG JET THRUST reports it, is a
// force of the ground step only (see engines.h): in the air the add-on
// computes all thrust.
#pragma once

#include "host/world/atmosphere/environment.h"
#include "host/world/config/aircraft_config.h"
#include "host/world/engines/engines.h"
#include "host/world/ground/gear.h"
#include "host/world/motion/motion.h"
#include "host/world/vars/named_variables.h"
#include "host/world/vars/world_vars.h"
#include "simhost/host.h"

namespace simhost {

struct WorldModels {
    // The engines read the cockpit's starter indications and ground carts among the named variables.
    explicit WorldModels(const SimVars& vars, const NamedVariables* namedVariables = nullptr)
        : ids(vars), engines(vars), named(namedVariables) {}
    WorldVars ids;
    AircraftConfig aircraft;
    MotionState motion;
    GearLegs gearLegs;
    EngineModel engines;
    const NamedVariables* named;
    double fieldElevationM = 0.0;  // the flat field under the aircraft
    std::vector<Navaid> navaids;   // the radio stations and marker beacons
};

// Fills the tanks and payload stations from the configuration and, on the
// ground, sets the aircraft on its gear at rest on the field at the start
// altitude (the gear decides pitch and bank); an airborne start flies over
// a field at sea level. The engines start as the start state left their
// combustion: at idle, or stopped.
void StartWorld(WorldModels& world, SimVars& vars, const WorldEnvironment& env, bool onGround);
// One frame of dt seconds; dt = 0 only derives the reported values.
void AdvanceWorld(WorldModels& world, SimVars& vars, const WorldEnvironment& env, double dt);

}  // namespace simhost
