// The TACAN's station file on arbitrary bytes: the table holds no more
// stations than the bytes do, whatever the count says; every ident ends
// within its 16 bytes; every field is the file's.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "systems/cockpit/radios/tacan_station_file.h"

using fuzz_support::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<TacanStation> table = ParseTacanStationFile(data, size);
    std::int32_t count = 0;
    if (size >= 20) std::memcpy(&count, data + 16, 4);
    const std::size_t held = size >= 20 ? (size - 20) / 96 : 0;
    Check(table.size() == (count > 0 ? std::min(static_cast<std::size_t>(count), held) : 0));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::uint8_t* record = data + 20 + 96 * i;
        const TacanStation& s = table[i];
        Check(std::strlen(s.ident) <= 15);
        Check(std::strncmp(s.ident, reinterpret_cast<const char*>(record), std::strlen(s.ident)) == 0);
        Check(std::memcmp(&s.latitude, record + 48, 8) == 0);
        Check(std::memcmp(&s.channel, record + 80, 4) == 0);
        Check(std::memcmp(&s.band, record + 84, 4) == 0);
    }
    return 0;
}
