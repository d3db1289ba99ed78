// The aircraft and the weather at the start of a run, before any module
// starts: position and attitude, on the ground or airborne with its
// airspeed, the surface, the weather, and the aircraft as the simulator
// sets it up for a ready-to-fly start (engines running, battery and
// avionics on, fuel selectors on their tanks) or cold and dark.
#pragma once

#include <string>

#include "host/world/atmosphere/environment.h"
#include "host/world/vars/sim_vars.h"
#include "simhost/host.h"

namespace simhost {

// The simulator's codes; -1 for an unknown name.
int SurfaceTypeCode(const std::string& name);
int SurfaceConditionCode(const std::string& name);

// False (with a message) for an unknown surface or an out-of-range value.
bool ApplyStartState(const StartState& start, const Environment& environment, SimVars& vars, WorldEnvironment* env,
                     std::string* error);

}  // namespace simhost
