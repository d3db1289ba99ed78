// The trim-slider settings file on arbitrary bytes: a file shorter than its
// 25 bytes gives nothing, and every slider setting it gives is a finite
// number.
#include <cmath>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "systems/core/config/misc_file.h"

using fuzz_support::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<MiscFile> file = ParseMiscFile(data, size);
    Check(file.has_value() == (size >= 25));
    if (!file) return 0;
    Check(std::isfinite(file->trimSlider[0]) && std::isfinite(file->trimSlider[1]));
    Check(file->customInputFlag == data[16]);
    return 0;
}
