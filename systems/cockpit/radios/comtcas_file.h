// "COMTCAS.kpdx", the UHF radio's settings file (raw little-endian, no
// header, read only): offset 0 20 x u32 preset frequencies in kHz, channel
// 0 first; 80 u32 manual frequency in kHz; 84 u32 selected preset channel,
// 0-based; 88 u32 a word of the IFF panel's. A short file holds the values
// that fit in it; the others are missing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

inline constexpr const char* kComtcasFileName = "COMTCAS.kpdx";
inline constexpr std::size_t kComtcasFileSize = 92;
inline constexpr int kUhfPresets = 20;

struct ComtcasFile {
    int presetCount = 0;  // the presets the file holds, channel 0 first
    std::uint32_t presetKhz[kUhfPresets] = {};
    std::optional<std::uint32_t> manualKhz;
    std::optional<std::uint32_t> channel;  // as the file gives it, not checked
};

ComtcasFile ParseComtcasFile(const std::uint8_t* bytes, std::size_t size);
// The file as it is now in the configuration folder; nothing when it is missing.
std::optional<ComtcasFile> ReadComtcasFile();
