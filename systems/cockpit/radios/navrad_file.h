// "NAVRAD.kpdx", the navigation radios' settings file (raw little-endian,
// no header, read only): offset 0 i32 TACAN channel 1..126, 4 i32 TACAN
// band (0 X, 1 Y), 8 u32 NAV frequency in 10 kHz units for both seats. A
// short file holds the values that fit in it; the others are missing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

inline constexpr const char* kNavradFileName = "NAVRAD.kpdx";
inline constexpr std::size_t kNavradFileSize = 12;

struct NavradFile {
    std::optional<std::int32_t> tacanChannel;
    std::optional<std::int32_t> tacanBand;
    std::optional<std::uint32_t> navFrequency;
};

NavradFile ParseNavradFile(const std::uint8_t* bytes, std::size_t size);
// The file as it is now in the configuration folder; nothing when it is missing.
std::optional<NavradFile> ReadNavradFile();
