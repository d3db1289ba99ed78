// The simulator's NAV radios and marker-beacon receiver over the scenario's
// stations. NAV 1 and NAV 2 each receive the station of their active
// frequency (the first of that frequency within its range) at the
// aircraft's place: a VOR its magnetic radial, TO/FROM against the OBS and
// the relative bearing, a DME its slant range, an ILS within 35 degrees of
// its front course the localizer's deviation (positive left of the course,
// as flown inbound), the course, the glide-slope angle and transmitter and
// the deviation from the path. Nothing tuned or received reads as no
// station with an empty ident. A marker is heard inside the cone above it
// (40 degrees from the vertical); over several the innermost. Pins hold
// against all of it.
#pragma once

#include <vector>

#include "host/world/vars/sim_vars.h"
#include "host/world/vars/world_vars.h"
#include "simhost/host.h"

namespace simhost {

void UpdateNavRadios(const std::vector<Navaid>& navaids, SimVars& vars, const WorldVars& ids);

}  // namespace simhost
