// Reading the control response settings. Each value is text that is read
// as a number from its start (0.0 when it starts with none).
#include "systems/core/config/axis_config.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/win.h"
#include "systems/core/controls/input_records.h"

namespace {

constexpr std::size_t kMaxValueText = 64;
constexpr const char* kKeep = "NULL";

// Below this the curve's power is no longer positive.
constexpr double kMinResponse = -1.25;

bool UsableNull(double n) { return n >= 0.0 && n < 1.0; }
bool UsableResponse(double r) { return std::isfinite(r) && r > kMinResponse; }

void ReadSetting(const std::string& file, const char* section, const char* key, bool (*usable)(double),
                 double& setting) {
    char text[kMaxValueText + 1];
    win::GetPrivateProfileString(section, key, kKeep, text, sizeof text, file.c_str());
    if (std::strcmp(text, kKeep) == 0) return;
    const double value = std::strtod(text, nullptr);
    if (usable(value)) setting = value;
}

}  // namespace

void ReadAxisConfig(const std::string& file, ControlInputs& inputs) {
    ReadSetting(file, "ROLL", "Null", UsableNull, inputs.rollNull);
    ReadSetting(file, "ROLL", "Response", UsableResponse, inputs.rollResponse);
    ReadSetting(file, "PITCH", "Null", UsableNull, inputs.pitchNull);
    ReadSetting(file, "PITCH", "Response", UsableResponse, inputs.pitchResponse);
}
