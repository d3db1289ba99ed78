// The aircraft's motion as the rest of the world sees it: the world-frame
// velocities, ground speed and vertical speed that follow from the body
// velocities and the attitude, and the position as a LATLONALT. Position
// and attitude hold the start state until the integrator takes over.
#pragma once

#include "host/world/sim_vars.h"

namespace simhost {

void UpdateKinematics(SimVars& vars);

}  // namespace simhost
