// Seat and view detection from the simulator's camera: whether the user's
// eye is inside the cockpit view and, inside, in which seat.
#pragma once

#include "platform/gauge.h"
#include "platform/pdk.h"
#include "systems/cockpit/seat/matrix4.h"

// The default eyepoint's height and forward position (metres), to which a
// camera definition's offset is relative.
inline constexpr float kDefaultEyepointY = 0.865632f;
inline constexpr float kDefaultEyepointZ = 3.32232f;
// The eye's z from which on (inclusive) the eye is in the front seat (also
// while it is outside near the front); below it, in the rear seat.
inline constexpr double kFrontSeatMinZ = -0.9;

struct CameraSeatState {
    // Metres, x right, y up, z forward: inside the cockpit view relative to
    // the default eyepoint, outside the outside camera relative to the
    // aircraft's reference point in body axes. Its z is the current seat.
    Vector3f eyePosition{0.0f, 0.0f, 0.0f};
    // The current camera's definition with the default eyepoint added;
    // (0, 0, 0) while the eye is outside. It starts as a camera without a
    // definition of its own: at the default eyepoint.
    Vector3f cameraEyeDefinition{0.0f, kDefaultEyepointY, kDefaultEyepointZ};
    // The camera of the last decision, compared by identity (borrowed from
    // the window service; forgotten when the service is released).
    pdk::ICamera* lastCamera = nullptr;
    bool variablesRegistered = false;
    gauge::ID cameraOffsetX = -1;  // CAMERA OFFSET BODY X
    gauge::ID cameraOffsetY = -1;
    gauge::ID cameraOffsetZ = -1;
    gauge::ID cameraLookAz = -1;  // CAMERA LOOK BODY AZ
};

extern CameraSeatState g_cameraSeat;

// The current seat is the rear one.
inline bool EyeInRearSeat() { return g_cameraSeat.eyePosition.z < kFrontSeatMinZ; }

// Per simulation frame while ZR5B_mod is bound, before input polling.
void UpdateCameraSeat();
// The current camera's definition from the simulator's and then the
// aircraft's camera files, into cameraEyeDefinition.
void FindCurrentCameraEyepoint();
// Module stop: the eye state goes back to its start, so that the next
// module start decides the view afresh.
void ResetCameraSeat();
