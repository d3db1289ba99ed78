// "misc.kpdx", the trim-slider and instrument settings file (25 bytes,
// packed, little-endian): offset 0 and 8 f64 trim-slider settings 0 to 1,
// 16 u8 the flag that keeps CustomInput 1 at 0, 17 i32 initial heading
// bug and 21 i32 initial course, in degrees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

inline constexpr const char* kMiscFileName = "misc.kpdx";
inline constexpr std::size_t kMiscFileSize = 25;
// What a trim slider is set to without a usable file.
inline constexpr double kDefaultTrimSlider = 0.5;

struct MiscFile {
    double trimSlider[2];
    std::uint8_t customInputFlag;
    std::int32_t headingBug;
    std::int32_t course;
};

// Nothing from a file shorter than its 25 bytes (it counts as missing); a
// trim-slider setting that is no finite number reads as the default.
std::optional<MiscFile> ParseMiscFile(const std::uint8_t* bytes, std::size_t size);
// The file as it is now in the configuration folder; nothing when missing.
std::optional<MiscFile> ReadMiscFile();
