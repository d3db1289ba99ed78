// The general settings file on arbitrary bytes: each field is taken only
// when the file holds all of it, and nothing past the bytes is read.
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "systems/core/config/general_file.h"

using fuzz_support::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const GeneralFile file = ParseGeneralFile(data, size);
    Check(file.exists);
    Check(file.readyToFly == (size >= 1 ? data[0] : 0));
    Check(file.hasDetent == (size >= 16));
    if (file.hasDetent) Check(std::memcmp(&file.detent, data + 8, sizeof file.detent) == 0);
    if (size < 20) Check(file.clockMode == 0);

    const auto written = GeneralFileBytes(file.readyToFly, file.detent, file.clockMode);
    const GeneralFile again = ParseGeneralFile(written.data(), written.size());
    Check(again.readyToFly == file.readyToFly && again.clockMode == file.clockMode);
    Check(std::memcmp(&again.detent, &file.detent, sizeof file.detent) == 0);
    return 0;
}
