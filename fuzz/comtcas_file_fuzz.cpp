// The UHF radio's settings file on arbitrary bytes: each value is taken
// only when the file holds all of it, and nothing past the bytes is read.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "systems/cockpit/radios/comtcas_file.h"

using fuzz_support::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ComtcasFile file = ParseComtcasFile(data, size);
    Check(file.presetCount == static_cast<int>(std::min<std::size_t>(20, size / 4)));
    for (int i = 0; i < file.presetCount; ++i) Check(std::memcmp(&file.presetKhz[i], data + 4 * i, 4) == 0);
    Check(file.manualKhz.has_value() == (size >= 84));
    Check(file.channel.has_value() == (size >= 88));
    if (file.channel) Check(std::memcmp(&*file.channel, data + 84, 4) == 0);
    return 0;
}
