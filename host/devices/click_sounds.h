// The aircraft's 45 control click sounds as the host installs them: WAV
// files of our own, generated at install time. Each is a short decaying
// click with its own pitch and length (100 ms for the first file, 5 ms more
// for each next one), so that a record tells them apart.
#pragma once

#include <vector>

#include "simhost/host.h"

namespace simhost {

// Relative to the simulator root.
constexpr const char* kClickSoundFolder = "SimObjects/Airplanes/ZT_ZR5_B/sound/Control_Sounds";
constexpr int kClickSoundCount = 45;

extern const char* const kClickSoundNames[kClickSoundCount];
// The click of file `index`: 11025 Hz, 16-bit mono.
std::vector<std::uint8_t> ClickSoundWav(int index);
// Every click under kClickSoundFolder.
std::vector<InstalledFile> ClickSoundFiles();

}  // namespace simhost
