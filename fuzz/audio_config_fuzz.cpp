// The audio levels file on arbitrary contents: the ambient and the warning
// tone's volume read are finite numbers of 0 or more, and their
// attenuations numbers.
#include <cmath>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "systems/core/config/audio_config.h"

using fuzz_support::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz_support::ContentsFile file("audio_cfg", data, size);
    if (!file.Written()) return 0;
    const double ambient = ReadAmbientPercent(file.Path());
    Check(std::isfinite(ambient) && ambient >= 0.0);
    Check(!std::isnan(AmbientAttenuation(ambient)));
    const double tone = ReadWarningTonePercent(file.Path());
    Check(std::isfinite(tone) && tone >= 0.0);
    Check(!std::isnan(AmbientAttenuation(tone)));
    return 0;
}
