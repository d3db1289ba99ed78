// Reading the audio levels. Each value is text that is read as a number
// from its start (0.0 when it starts with none).
#include "systems/core/config/audio_config.h"

#include <cmath>
#include <cstdlib>

#include "platform/win.h"

namespace {

constexpr std::size_t kMaxValueText = 32;

// A percentage of section "Audio"; 100 when missing, negative or no finite number.
double ReadAudioPercent(const std::string& file, const char* key) {
    char text[kMaxValueText + 1];
    win::GetPrivateProfileString("Audio", key, "100", text, sizeof text, file.c_str());
    const double a = std::strtod(text, nullptr);
    return std::isfinite(a) && a >= 0.0 ? a : kDefaultAmbientPercent;
}

}  // namespace

double ReadAmbientPercent(const std::string& file) { return ReadAudioPercent(file, "Ambient"); }
double ReadWarningTonePercent(const std::string& file) { return ReadAudioPercent(file, "WCA"); }

double AmbientAttenuation(double ambientPercent) {
    return 1.0 - std::pow(ambientPercent, 0.3) * 25.13 * 0.01;
}
