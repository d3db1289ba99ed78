// The module-wide records of the connection's dispatch and frame.
#pragma once

// The user aircraft's position and attitude of the current simulation
// frame, from which positional sounds are placed.
struct AircraftPose {
    double latitude;   // radians
    double longitude;  // radians
    double altitude;   // feet
    double pitch;      // radians
    double bank;       // radians
    double heading;    // radians, true
};

// The frame data's pose as delivered: latitude radians, longitude degrees,
// altitude metres, pitch, bank and heading radians.
struct RawPose {
    double latitude;
    double longitudeDeg;
    double altitudeM;
    double pitch;
    double bank;
    double heading;
};

// What the dispatch procedure keeps from frame to frame.
struct FrameState {
    AircraftPose pose;
    RawPose currentRaw;  // for the seat and view update
    RawPose previousRaw;
    double lastFrameTime = 0.0;  // simulation clock at the end of the last frame that did any work
};

extern FrameState g_frame;
