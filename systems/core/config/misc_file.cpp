// Reading the trim-slider and instrument settings file.
#include "systems/core/config/misc_file.h"

#include <cmath>

#include "systems/core/config/config_folder.h"
#include "systems/core/config/little_endian.h"

namespace {

// Decodes the 25-byte settings file all or nothing: a short or unopened file gives no value, while
// a full one gives every field, with NaN or infinity in a slider replaced by the default. Finite
// sliders outside 0 to 1 pass unchanged.
double TrimSlider(const std::uint8_t* bytes, std::size_t offset) {
    const double value = ReadField<double>(bytes, offset);
    return std::isfinite(value) ? value : kDefaultTrimSlider;
}

}  // namespace

std::optional<MiscFile> ParseMiscFile(const std::uint8_t* bytes, std::size_t size) {
    if (size < kMiscFileSize) return std::nullopt;
    MiscFile file;
    file.trimSlider[0] = TrimSlider(bytes, 0);
    file.trimSlider[1] = TrimSlider(bytes, 8);
    file.customInputFlag = bytes[16];
    // Offsets 17 and 21 are not multiples of 4, so these fields are copied bytewise rather than
    // read through an int pointer.
    file.headingBug = ReadField<std::int32_t>(bytes, 17);
    file.course = ReadField<std::int32_t>(bytes, 21);
    return file;
}

std::optional<MiscFile> ReadMiscFile() {
    std::uint8_t bytes[kMiscFileSize];
    const long count = ReadConfigFilePrefix(kMiscFileName, bytes, sizeof bytes);
    if (count < 0) return std::nullopt;
    return ParseMiscFile(bytes, static_cast<std::size_t>(count));
}
