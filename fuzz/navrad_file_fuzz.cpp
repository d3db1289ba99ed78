// The navigation radios' settings file on arbitrary bytes: each value is
// taken only when the file holds all of it, and nothing past the bytes is
// read.
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "systems/cockpit/radios/navrad_file.h"

using fuzz_support::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const NavradFile file = ParseNavradFile(data, size);
    Check(file.tacanChannel.has_value() == (size >= 4));
    Check(file.tacanBand.has_value() == (size >= 8));
    Check(file.navFrequency.has_value() == (size >= 12));
    if (file.navFrequency) Check(std::memcmp(&*file.navFrequency, data + 8, 4) == 0);
    return 0;
}
