// "tcn.ktd", the TACAN's station table (raw little-endian, read only): two
// 8-byte header words that are not used, an i32 count at offset 16, then
// from offset 20 the stations back to back, 96 bytes each: 0 the ident, 16
// bytes zero-terminated; 48 f64 latitude and 56 f64 longitude in degrees
// (north and east positive); 64 f64 elevation in metres; 80 u32 channel;
// 84 u32 band (0 X, 1 Y); the other bytes are not used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "systems/cockpit/radios/radio_records.h"

inline constexpr const char* kTacanStationFileName = "tcn.ktd";
inline constexpr std::size_t kTacanStationsAt = 20;
inline constexpr std::size_t kTacanStationBytes = 96;

// The stations the file holds: as many as its count says, but no more than
// its bytes hold (none for a count of 0 or less); each ident is cut to 15
// characters.
std::vector<TacanStation> ParseTacanStationFile(const std::uint8_t* bytes, std::size_t size);
// The file as it is now in the configuration folder; no station when it is missing.
std::vector<TacanStation> ReadTacanStationFile();
