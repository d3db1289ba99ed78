// "audio.cfg", the audio levels (INI): section "Audio", key "Ambient" (the
// ambient volume in percent) and key "WCA" (the gear warning tone's volume
// in percent).
#pragma once

#include <string>

inline constexpr const char* kAudioFileName = "audio.cfg";
inline constexpr double kDefaultAmbientPercent = 100.0;

// The ambient volume; the default when the file or key is missing or the
// value is negative or no finite number.
double ReadAmbientPercent(const std::string& file);
// The gear warning tone's volume, by the same rule.
double ReadWarningTonePercent(const std::string& file);
// The flight model's sound attenuation for an ambient volume (1 at 0, about 0 at 100
// percent); the warning tone's volume follows the same law.
double AmbientAttenuation(double ambientPercent);
