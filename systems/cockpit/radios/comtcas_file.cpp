/*
 * Reads the UHF settings file into a fixed buffer and decodes only the fields that the byte count
 * fully covers.
 */
#include "systems/cockpit/radios/comtcas_file.h"

#include "systems/core/config/config_folder.h"
#include "systems/core/config/little_endian.h"

namespace {

constexpr std::size_t kManualAt = 80;
constexpr std::size_t kChannelAt = 84;

}  // namespace

ComtcasFile ParseComtcasFile(const std::uint8_t* bytes, std::size_t size) {
    ComtcasFile file;
    // Stops at the first preset that does not fit: 10 bytes give two presets.
    for (; file.presetCount < kUhfPresets; ++file.presetCount) {
        const std::size_t at = static_cast<std::size_t>(file.presetCount) * 4;
        if (size < at + 4) break;
        file.presetKhz[file.presetCount] = ReadField<std::uint32_t>(bytes, at);
    }
    if (size >= kManualAt + 4) file.manualKhz = ReadField<std::uint32_t>(bytes, kManualAt);
    // Checked apart from the manual frequency: 84 bytes hold that one but no channel.
    if (size >= kChannelAt + 4) file.channel = ReadField<std::uint32_t>(bytes, kChannelAt);
    return file;
}

std::optional<ComtcasFile> ReadComtcasFile() {
    std::uint8_t bytes[kComtcasFileSize];
    const long count = ReadConfigFilePrefix(kComtcasFileName, bytes, sizeof bytes);
    // A count of 0 is no failure and gives a record without values.
    if (count < 0) return std::nullopt;
    return ParseComtcasFile(bytes, static_cast<std::size_t>(count));
}
