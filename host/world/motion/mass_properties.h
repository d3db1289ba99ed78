// The aircraft's mass properties from its configuration: TOTAL WEIGHT is
// the empty weight plus the payload stations (PAYLOAD STATION WEIGHT:1..n,
// which clients write) plus the fuel in the tanks; CG PERCENT is the
// centre of gravity's place on the mean aerodynamic chord (0 at its leading
// edge, 1 at its trailing edge); the four moments of inertia are the
// configuration's, in slug square feet (the unit "enum" reads them so),
// held for every load.
#pragma once

#include "host/world/config/aircraft_config.h"
#include "host/world/vars/world_vars.h"

namespace simhost {

// The payload stations' weights and the moments of inertia at the start.
void StartMassProperties(SimVars& vars, const WorldVars& ids, const AircraftConfig& config);
void UpdateMassProperties(SimVars& vars, const WorldVars& ids, const AircraftConfig& config);

}  // namespace simhost
