/*
 * Loads the station table in one pass: the whole file is read into memory, then its size and count
 * are checked before fixed-size records are copied out, so the result does not refer to the
 * buffer.
 */
#include "systems/cockpit/radios/tacan_station_file.h"

#include <algorithm>
#include <cstring>

#include "platform/files.h"
#include "systems/core/config/config_folder.h"
#include "systems/core/config/little_endian.h"

namespace {

constexpr std::size_t kCountAt = 16;

TacanStation StationAt(const std::uint8_t* record) {
    TacanStation s{};
    // The zeroed record leaves the last ident byte at 0, so an ident that fills its field still
    // ends there.
    std::memcpy(s.ident, record, sizeof s.ident - 1);
    s.latitude = ReadField<double>(record, 48);
    s.longitude = ReadField<double>(record, 56);
    s.elevation = ReadField<double>(record, 64);
    s.channel = ReadField<std::uint32_t>(record, 80);
    s.band = ReadField<std::uint32_t>(record, 84);
    return s;
}

}  // namespace

std::vector<TacanStation> ParseTacanStationFile(const std::uint8_t* bytes, std::size_t size) {
    std::vector<TacanStation> stations;
    // This also keeps the unsigned subtraction below from wrapping.
    if (size < kTacanStationsAt) return stations;
    const std::int32_t count = ReadField<std::int32_t>(bytes, kCountAt);
    if (count <= 0) return stations;
    const std::size_t held = (size - kTacanStationsAt) / kTacanStationBytes;
    // A 262-byte file holds (262 - 20) / 96 = 2 whole records, so a count of 5 gives 2 stations.
    const std::size_t n = std::min(static_cast<std::size_t>(count), held);
    stations.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        stations.push_back(StationAt(bytes + kTacanStationsAt + i * kTacanStationBytes));
    return stations;
}

std::vector<TacanStation> ReadTacanStationFile() {
    std::vector<std::uint8_t> bytes;
    const std::string path = ConfigFilePath(kTacanStationFileName);
    if (path.empty() || !files::ReadAll(path, bytes)) return {};
    return ParseTacanStationFile(bytes.data(), bytes.size());
}
