// The outside camera's position relative to the aircraft's reference
// point, in body axes, from the simulator's eyepoint record.
#pragma once

#include "platform/simulator_functions.h"
#include "systems/cockpit/seat/matrix4.h"
#include "systems/core/connection/connection_records.h"

// Metres: x right, y up, z forward. `aircraft` is the frame data's pose of
// the frame the eyepoint belongs to. False when the attitude gives no
// rotation to undo (a pose that is not a number).
bool OutsideEyeInBodyAxes(const RawPose& aircraft, const simfn::EyepointRecord& eye, Vector3f* out);
