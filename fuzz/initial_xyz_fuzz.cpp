// A camera definition's "InitialXyz" value on arbitrary text: either three
// finite numbers or nothing changed.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "systems/cockpit/initial_xyz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The value as the profile reader hands it over: at most 63 characters, terminated.
    std::vector<char16_t> text(std::min<std::size_t>(size / 2, 63) + 1, 0);
    std::memcpy(text.data(), data, (text.size() - 1) * 2);
    float xyz[3] = {1.0f, 2.0f, 3.0f};
    if (ParseInitialXyz(text.data(), xyz)) {
        for (float v : xyz)
            if (!std::isfinite(v)) __builtin_trap();
    } else if (xyz[0] != 1.0f || xyz[1] != 2.0f || xyz[2] != 3.0f) {
        __builtin_trap();
    }
    return 0;
}
