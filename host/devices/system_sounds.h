// The aircraft's system sounds as the host installs them: WAV files of our
// own, generated at install time.
#pragma once

#include <cstdint>
#include <vector>

#include "simhost/host.h"

namespace simhost {

// Relative to the simulator root.
constexpr const char* kWarningToneFile = "SimObjects/Airplanes/ZT_ZR5_B/sound/Systems/250Hz5Hz.wav";

// The gear warning tone: a 250 Hz tone interrupted five times a second (100
// ms on, 100 ms off), one second long so that it loops seamlessly; 11025
// Hz, 16-bit mono.
std::vector<std::uint8_t> WarningToneWav();
std::vector<InstalledFile> SystemSoundFiles();

}  // namespace simhost
