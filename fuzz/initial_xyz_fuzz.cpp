// A camera definition's "InitialXyz" value on arbitrary text: either three
// finite numbers or nothing changed.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "systems/cockpit/seat/initial_xyz.h"

using fuzz_support::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The value as the profile reader hands it over: at most 63 characters, terminated.
    std::vector<char16_t> text(std::min<std::size_t>(size / 2, 63) + 1, 0);
    std::memcpy(text.data(), data, (text.size() - 1) * 2);
    float xyz[3] = {1.0f, 2.0f, 3.0f};
    if (ParseInitialXyz(text.data(), xyz)) {
        for (float v : xyz) Check(std::isfinite(v));
    } else {
        Check(xyz[0] == 1.0f && xyz[1] == 2.0f && xyz[2] == 3.0f);
    }
    return 0;
}
