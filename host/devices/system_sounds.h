// The aircraft's system sounds as the host installs them: WAV files of our
// own, generated at install time.
#pragma once

#include <cstdint>
#include <vector>

#include "simhost/host.h"

namespace simhost {

// Relative to the simulator root.
constexpr const char* kWarningToneFile = "SimObjects/Airplanes/ZT_ZR5_B/sound/Systems/250Hz5Hz.wav";

// The simulator's marker-beacon tones, relative to the simulator root.
constexpr const char* kOuterMarkerFile = "Sound/OUTERMK.wav";
constexpr const char* kMiddleMarkerFile = "Sound/MIDDMK.wav";
constexpr const char* kInnerMarkerFile = "Sound/INNERMK.wav";

// The gear warning tone: a 250 Hz tone interrupted five times a second (100
// ms on, 100 ms off), one second long so that it loops seamlessly; 11025
// Hz, 16-bit mono.
std::vector<std::uint8_t> WarningToneWav();
// The marker tones, 11025 Hz 16-bit mono, keyed as the beacons key them and
// whole periods long so that they loop seamlessly: the outer marker's 400 Hz
// dashes, two a second (on for the first 8380 bytes of each 11025); the
// middle marker's 1300 Hz dash and dot (on for bytes 0 to 6945 and 9261 to
// 11686 of each 14000); the inner marker's 3000 Hz dots, six a second (on
// for the first 1875 bytes of each 3748).
std::vector<std::uint8_t> OuterMarkerWav();
std::vector<std::uint8_t> MiddleMarkerWav();
std::vector<std::uint8_t> InnerMarkerWav();
std::vector<InstalledFile> SystemSoundFiles();

}  // namespace simhost
