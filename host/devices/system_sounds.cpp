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
        const bool on = std::fmod(t * kInterruptHz, 1.0) < 0.5;
        samples[i] =
            on ? static_cast<std::int16_t>(std::lround(12000.0 * std::sin(2.0 * kPi * kToneHz * t))) : 0;
    }
    return EncodeWav(samples, kRate);
}

std::vector<InstalledFile> SystemSoundFiles() { return {{kWarningToneFile, WarningToneWav()}}; }

}  // namespace simhost
