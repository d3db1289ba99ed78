// The few facts of a WAV image the sound devices need: its byte rate, block
// size and the size of its sample data, read with every bound checked; and
// the WAV images of the host's own sound fixtures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace simhost {

struct WavInfo {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;   // bytes of sample data per second
    std::uint16_t blockAlign = 0;
    std::uint32_t dataSize = 0;   // bytes of sample data
    double Seconds() const { return byteRate == 0 ? 0.0 : static_cast<double>(dataSize) / byteRate; }
};

// A 16-bit PCM mono WAV image of the samples.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate);
// False for anything but a RIFF/WAVE image with a usable "fmt " and a "data" chunk.
bool ParseWav(const std::uint8_t* bytes, std::size_t size, WavInfo* info);
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>* out);

}  // namespace simhost
