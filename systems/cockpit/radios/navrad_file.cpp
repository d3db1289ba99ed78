/*
 * Reads at most the first 12 bytes of the settings file and decodes each field only when its four
 * bytes have all arrived.
 */
#include "systems/cockpit/radios/navrad_file.h"

#include "systems/core/config/config_folder.h"
#include "systems/core/config/little_endian.h"

NavradFile ParseNavradFile(const std::uint8_t* bytes, std::size_t size) {
    NavradFile file;
    if (size >= 4) file.tacanChannel = ReadField<std::int32_t>(bytes, 0);
    if (size >= 8) file.tacanBand = ReadField<std::int32_t>(bytes, 4);
    // A count of 10 fills channel and band but leaves the frequency empty.
    if (size >= 12) file.navFrequency = ReadField<std::uint32_t>(bytes, 8);
    return file;
}

std::optional<NavradFile> ReadNavradFile() {
    std::uint8_t bytes[kNavradFileSize];
    const long count = ReadConfigFilePrefix(kNavradFileName, bytes, sizeof bytes);
    if (count < 0) return std::nullopt;
    return ParseNavradFile(bytes, static_cast<std::size_t>(count));
}
