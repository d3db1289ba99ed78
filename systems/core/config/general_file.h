// "general.kpdx", the general settings file (20 bytes, little-endian):
// offset 0 u8 ready-to-fly flag (non-zero: start with the engines running
// and the systems on), 1 seven reserved zero bytes, 8 f64 afterburner
// detent in lever percent, 16 i32 clock mode.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr const char* kGeneralFileName = "general.kpdx";
inline constexpr std::size_t kGeneralFileSize = 20;

struct GeneralFile {
    bool exists = false;
    std::uint8_t readyToFly = 0;  // 0 when the file is missing or empty
    bool hasDetent = false;       // the file holds the detent (16 bytes or more)
    double detent = 0.0;
    std::int32_t clockMode = 0;  // 0 unless the file holds all 20 bytes
};

// The fields the given bytes of the file hold (its first 20 count).
GeneralFile ParseGeneralFile(const std::uint8_t* bytes, std::size_t size);
// The file as it is now in the configuration folder.
GeneralFile ReadGeneralFile();

std::array<std::uint8_t, kGeneralFileSize> GeneralFileBytes(std::uint8_t readyToFly, double detent,
                                                            std::int32_t clockMode);
// Replaces the file whole (a temporary file renamed over it, so an
// interrupted write loses nothing); false when it cannot be written.
bool WriteGeneralFile(std::uint8_t readyToFly, double detent, std::int32_t clockMode);
