// Reading the ambient volume. The value is text that is read as a number
// from its start (0.0 when it starts with none).
#include "systems/core/config/audio_config.h"

#include <cmath>
#include <cstdlib>

#include "platform/win.h"

namespace {

constexpr std::size_t kMaxValueText = 32;

}  // namespace

double ReadAmbientPercent(const std::string& file) {
    char text[kMaxValueText + 1];
    win::GetPrivateProfileString("Audio", "Ambient", "100", text, sizeof text, file.c_str());
    const double a = std::strtod(text, nullptr);
    return std::isfinite(a) && a >= 0.0 ? a : kDefaultAmbientPercent;
}

double AmbientAttenuation(double ambientPercent) {
    return 1.0 - std::pow(ambientPercent, 0.3) * 25.13 * 0.01;
}
