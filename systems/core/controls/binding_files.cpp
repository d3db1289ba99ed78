/*
 * Turns a controller's GUID into a file name and unpacks such a file's bytes, supplied by the
 * caller, into the table of bindings. ApplyBindingFile limits the stored count to the records the
 * bytes can hold, then copies them out one by one. BindingRecordInRange must accept a record
 * before its command is used as an index.
 */
#include "systems/core/controls/binding_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "systems/core/config/little_endian.h"

namespace {

constexpr std::size_t kCountSize = 4;
constexpr std::size_t kRecordSize = sizeof(BindingFileRecord);
constexpr int kButtons = 128;
constexpr int kHats = 4;
constexpr std::uint8_t kLastAxisCode = 7;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

std::string BindingFileName(const platform::Guid& g) {
    // The name needs 42 bytes: 36 for the GUID with its dashes, 5 for the extension and the
    // terminator.
    char name[48];
    std::snprintf(name, sizeof name, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x.kpdx", g.data1,
                  g.data2, g.data3, g.data4[0], g.data4[1], g.data4[2], g.data4[3], g.data4[4], g.data4[5],
                  g.data4[6], g.data4[7]);
    return name;
}

bool BindingRecordInRange(const BindingFileRecord& r) {
    if (!InRange(r.command, 1, kBoundCommands) || r.axis > kLastAxisCode) return false;
    // A nonzero axis code settles the record's type before kind is looked at.
    if (r.axis != 0) return true;
    if (r.kind != 0) return InRange(r.button, 1, kHats);
    return InRange(r.button, 1, kButtons) && InRange(r.second, 0, kButtons);
}

BindingFileResult ApplyBindingFile(const std::uint8_t* bytes, std::size_t size, std::uint16_t controller,
                                   InputBinding (&bindings)[kBoundCommands]) {
    BindingFileResult result;
    if (size < kCountSize) return result;
    const std::int32_t count = ReadField<std::int32_t>(bytes, 0);
    if (count <= 0) return result;
    result.hasFile = true;
    // The size check above keeps this subtraction from wrapping. With 62 bytes and a count of 5,
    // (62 - 4) / 24 gives 2 whole records, so 2 are read.
    const std::size_t whole = (size - kCountSize) / kRecordSize;
    const std::size_t records = std::min<std::size_t>(static_cast<std::size_t>(count), whole);
    for (std::size_t i = 0; i < records; ++i) {
        BindingFileRecord r;
        std::memcpy(&r, bytes + kCountSize + i * kRecordSize, kRecordSize);
        if (!BindingRecordInRange(r)) continue;
        bindings[r.command - 1] = {controller, r};
        // Counts records, not commands: two records for one command add 2.
        ++result.applied;
    }
    return result;
}
