// The air-to-air TACAN link: the aircraft's own channel published through
// its COM 2 standby frequency, and the nearby aircraft it tracks.
#pragma once

#include <cstdint>

#include "platform/simconnect.h"

// The COM frequency in kHz that carries a TACAN channel and band: 1X is
// 118000, 126X 121125, 1Y 121150, 126Y 124275.
std::int64_t AirToAirFrequencyKhz(std::int32_t channel, bool bandY);
// Per frame, before the TACAN.
void UpdateAirToAirTacan();
// An aircraft of the traffic scan or an added object: the data of request
// 12, definition 4 (IS USER SIM, ATC MODEL, title), checked for size by the
// caller.
void AddTacanContact(const simconnect::RecvSimObjectData& message);
