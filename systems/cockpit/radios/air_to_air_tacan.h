// The air-to-air TACAN link: the aircraft's own channel published through
// its COM 2 standby frequency, and the nearby aircraft it tracks.
#pragma once

#include "platform/simconnect.h"

// Per frame, before the TACAN.
void UpdateAirToAirTacan();
// An aircraft of the traffic scan or an added object: the data of request
// 12, definition 4 (IS USER SIM, ATC MODEL, title), checked for size by the
// caller.
void AddTacanContact(const simconnect::RecvSimObjectData& message);
