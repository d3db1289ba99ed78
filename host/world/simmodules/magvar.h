// Magnetic variation from a centred dipole: the magnetic pole at 80.65 N,
// 72.68 W, and the variation the bearing from the place to that pole
// (east positive, so magnetic heading = true heading - variation). Smooth
// and position-dependent, which is all the add-on relies on.
#pragma once

#include "host/world/vars/sim_vars.h"
#include "host/world/vars/world_vars.h"

namespace simhost {

double MagneticVariationDeg(double latitudeDeg, double longitudeDeg);

// MAGVAR, PLANE HEADING DEGREES MAGNETIC and the compass at the aircraft.
void UpdateMagneticHeading(SimVars& vars, const WorldVars& ids);

}  // namespace simhost
