// The landing gear as the simulator keeps it: each leg (nose, left, right)
// moves toward GEAR HANDLE POSITION at a quarter of its travel per second
// and stops at exactly 0 (up) and 1 (down). A position a client writes is
// the leg's position from then on; a leg written since the previous frame
// stays where it was written, so a client that writes it every frame holds
// it there (up without power, let down by its own weight, collapsed), and
// once it stops writing the leg moves on toward the handle. Only a leg down
// at 1 carries its wheel (see ground_contact.h). The nose wheel steers with
// the written RUDDER POSITION while its leg is down. GEAR ANIMATION POSITION:i, in
// keyframes, is 100 x the leg's position plus up to 100 for the strut's
// compression while its wheel touches (about 150 at rest).
#pragma once

#include <cstdint>

#include "host/world/config/aircraft_config.h"
#include "host/world/ground/ground_contact.h"
#include "host/world/vars/world_vars.h"

namespace simhost {

constexpr double kGearLegRate = 0.25;  // travel per second

// What the legs keep between frames: a client's writes of each leg's
// position, as last counted.
struct GearLegs {
    std::uint32_t writes[3] = {0, 0, 0};
};

// Legs toward the handle unless written since the previous frame, and the steering angle.
void AdvanceGearLegs(GearLegs& legs, SimVars& vars, const WorldVars& ids, double dt);
// Keyframes and wheel speeds from the ground step.
void PublishGearContact(SimVars& vars, const WorldVars& ids, const AircraftConfig& config,
                        const GroundResult& ground, double dt);

}  // namespace simhost
