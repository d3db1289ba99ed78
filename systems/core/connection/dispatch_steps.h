// The dispatch procedure's cases and the frame's steps, each in its own file.
#pragma once

#include <cstdint>

#include "platform/simconnect.h"
#include "systems/core/controls/input_records.h"

// The data of definition 0, as each simulation and visual frame delivers it.
struct FrameData {
    double isUserSim;
    double latitude;                   // radians
    double longitudeDeg;               // degrees
    double altitudeM;                  // metres
    double pitch;                      // radians
    double bank;                       // radians
    double heading;                    // radians, true
    simconnect::LatLonAlt glideSlope;  // NAV 2's glide-slope transmitter: degrees, degrees, metres
};
static_assert(sizeof(FrameData) == 80);

// EVENT: by event id first, then by group.
void OnEvent(const simconnect::RecvEvent& event);
void OnSimStart();
void OnPause(bool paused);
void OnSound(std::uint32_t data);
void ToggleAllCockpitLights();

// EVENT_OBJECT_ADDREMOVE.
void OnObjectAddRemove(const simconnect::RecvEventObjectAddRemove& event);

// SIMOBJECT_DATA and SIMOBJECT_DATA_BYTYPE; size is the message's whole size.
void OnObjectData(const simconnect::RecvSimObjectData& message, std::uint32_t size, bool byType);

// The simulation frame (request 1) and its steps.
void OnSimFrame(const FrameData& data);
void RampKeyBrakes(ControlInputs& inputs, double now);
void RunCockpitChain(double now);

// The visual frame (request 2): runs only while paused.
void RunPausedVisualFrame();
