/*
 * Derives world velocities, speeds and the position record from the variables and writes them back
 * to the same set.
 */
#include "host/world/motion.h"

#include <cmath>

#include "host/world/attitude.h"

namespace simhost {

void UpdateKinematics(SimVars& vars) {
    const Attitude att{vars.Get("PLANE PITCH DEGREES"), vars.Get("PLANE BANK DEGREES"),
                       vars.Get("PLANE HEADING DEGREES TRUE")};
    const Vec3 body{vars.Get("VELOCITY BODY X"), vars.Get("VELOCITY BODY Y"), vars.Get("VELOCITY BODY Z")};
    const Vec3 world = BodyToWorld(body, att);
    vars.Set("VELOCITY WORLD X", 0, world.x);
    vars.Set("VELOCITY WORLD Y", 0, world.y);
    vars.Set("VELOCITY WORLD Z", 0, world.z);
    // World x and z are the horizontal axes, so 3 east and 4 north give 5.
    vars.Set("GROUND VELOCITY", 0, std::hypot(world.x, world.z));
    vars.Set("VERTICAL SPEED", 0, world.y);
    // Off the ground this variable is not written here.
    if (vars.Get("SIM ON GROUND") != 0.0) vars.Set("SURFACE RELATIVE GROUND SPEED", 0, std::hypot(world.x, world.z));
    constexpr double kDeg = 180.0 / 3.14159265358979323846;
    // The latitude and longitude variables are in radians, the record in degrees.
    vars.SetLatLonAlt(vars.Require("STRUCT LATLONALT"), 0,
                      {vars.Get("PLANE LATITUDE") * kDeg, vars.Get("PLANE LONGITUDE") * kDeg,
                       vars.Get("PLANE ALTITUDE")});
}

}  // namespace simhost
