// "audio.cfg", the audio levels (INI): section "Audio", key "Ambient" (the
// ambient volume in percent); its key "WCA" belongs to the gear warning tone.
#pragma once

#include <string>

inline constexpr const char* kAudioFileName = "audio.cfg";
inline constexpr double kDefaultAmbientPercent = 100.0;

// The ambient volume; the default when the file or key is missing or the
// value is negative or no finite number.
double ReadAmbientPercent(const std::string& file);
// The flight model's sound attenuation for an ambient volume.
double AmbientAttenuation(double ambientPercent);
