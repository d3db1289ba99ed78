// Reading and rewriting the general settings file.
#include "systems/core/config/general_file.h"

#include "platform/files.h"
#include "systems/core/config/config_folder.h"
#include "systems/core/config/little_endian.h"

namespace {

// Turns the general settings file into a GeneralFile and back, both directions sharing these
// offsets. Reading goes from the folder through a 20-byte buffer to the parser, which fills just
// the fields the byte count covers; writing builds all 20 bytes first and then replaces the file.
constexpr std::size_t kDetentAt = 8;
constexpr std::size_t kClockModeAt = 16;

}  // namespace

GeneralFile ParseGeneralFile(const std::uint8_t* bytes, std::size_t size) {
    GeneralFile file;
    file.exists = true;
    if (size >= 1) file.readyToFly = bytes[0];
    // The detent needs 8 + 8 = 16 bytes: a 12-byte file yields the flag but leaves hasDetent
    // false.
    if (size >= kDetentAt + sizeof(double)) {
        file.hasDetent = true;
        file.detent = ReadField<double>(bytes, kDetentAt);
    }
    if (size >= kGeneralFileSize) file.clockMode = ReadField<std::int32_t>(bytes, kClockModeAt);
    return file;
}

GeneralFile ReadGeneralFile() {
    std::uint8_t bytes[kGeneralFileSize];
    const long count = ReadConfigFilePrefix(kGeneralFileName, bytes, sizeof bytes);
    // A file that cannot be opened leaves exists false, whereas an empty one is parsed and sets
    // it.
    if (count < 0) return {};
    return ParseGeneralFile(bytes, static_cast<std::size_t>(count));
}

std::array<std::uint8_t, kGeneralFileSize> GeneralFileBytes(std::uint8_t readyToFly, double detent,
                                                            std::int32_t clockMode) {
    // Zero-filled so that bytes 1 to 7, which no field covers, are written as zeros.
    std::array<std::uint8_t, kGeneralFileSize> bytes{};
    bytes[0] = readyToFly;
    WriteField(bytes.data(), kDetentAt, detent);
    WriteField(bytes.data(), kClockModeAt, clockMode);
    return bytes;
}

bool WriteGeneralFile(std::uint8_t readyToFly, double detent, std::int32_t clockMode) {
    const std::string path = ConfigFilePath(kGeneralFileName);
    if (path.empty()) return false;
    const auto bytes = GeneralFileBytes(readyToFly, detent, clockMode);
    return files::WriteAll(path, bytes.data(), bytes.size());
}
