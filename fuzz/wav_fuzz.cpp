// The host's WAV reader on arbitrary bytes: every bound is checked, and an
// accepted image has a byte rate, a block size and no more sample data than
// the bytes hold.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "host/devices/wav.h"

using fuzz_support::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    simhost::WavInfo info;
    if (!simhost::ParseWav(data, size, &info)) return 0;
    Check(info.byteRate > 0 && info.blockAlign > 0);
    Check(info.dataSize <= size && info.Seconds() >= 0.0);
    return 0;
}
