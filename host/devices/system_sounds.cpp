/*
 * Synthesises the system sounds as sine waves of amplitude 12000, switched on and off by a keying
 * rule, and pairs each image with its install path. The warning tone is keyed by time, the marker
 * tones by byte position within a period. Each tone starts with the sine at zero and ends in an
 * off stretch, so the loop seam has no jump.
 */
#include "host/devices/system_sounds.h"

#include <cmath>

#include "host/devices/wav.h"

namespace simhost {

std::vector<std::uint8_t> WarningToneWav() {
    constexpr std::uint32_t kRate = 11025;
    constexpr double kPi = 3.14159265358979323846;
    constexpr double kToneHz = 250.0;
    constexpr double kInterruptHz = 5.0;
    std::vector<std::int16_t> samples(kRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The fraction of the current cycle decides: t = 0.25 gives 1.25, fraction 0.25, on; t =
        // 0.13 gives 0.65, off.
        const bool on = std::fmod(t * kInterruptHz, 1.0) < 0.5;
        samples[i] =
            on ? static_cast<std::int16_t>(std::lround(12000.0 * std::sin(2.0 * kPi * kToneHz * t))) : 0;
    }
    return EncodeWav(samples, kRate);
}

namespace {

constexpr std::uint32_t kMarkerRate = 11025;
constexpr std::uint32_t kBytesPerFrame = 2;

// A tone keyed by the byte position of each frame within the keying period.
template <typename Keyed>
std::vector<std::uint8_t> KeyedTone(double hz, std::uint32_t periodBytes, int periods, Keyed keyed) {
    constexpr double kPi = 3.14159265358979323846;
    // For the inner marker this is 3748 * 6 / 2 = 11244 samples, about 1.02 seconds.
    std::vector<std::int16_t> samples(periodBytes * static_cast<std::uint32_t>(periods) / kBytesPerFrame);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kMarkerRate;
        const bool on = keyed(static_cast<std::uint32_t>(i * kBytesPerFrame % periodBytes));
        samples[i] = on ? static_cast<std::int16_t>(std::lround(12000.0 * std::sin(2.0 * kPi * hz * t))) : 0;
    }
    return EncodeWav(samples, kMarkerRate);
}

}  // namespace

std::vector<std::uint8_t> OuterMarkerWav() {
    // 11025 bytes is not a whole number of 2-byte frames, so the period spans two dashes and the
    // modulo splits it again; each dash gets 4190 frames.
    return KeyedTone(400.0, 11025 * 2, 1, [](std::uint32_t p) { return p % 11025 <= 8379; });
}

std::vector<std::uint8_t> MiddleMarkerWav() {
    return KeyedTone(1300.0, 14000, 2, [](std::uint32_t p) { return p < 6946 || (p >= 9261 && p < 11687); });
}

std::vector<std::uint8_t> InnerMarkerWav() {
    return KeyedTone(3000.0, 3748, 6, [](std::uint32_t p) { return p < 1875; });
}

std::vector<InstalledFile> SystemSoundFiles() {
    return {{kWarningToneFile, WarningToneWav()},
            {kOuterMarkerFile, OuterMarkerWav()},
            {kMiddleMarkerFile, MiddleMarkerWav()},
            {kInnerMarkerFile, InnerMarkerWav()}};
}

}  // namespace simhost
