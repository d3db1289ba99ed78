// A controller's binding file on arbitrary bytes: nothing past the bytes is
// read, only records in range bind a command, and no more of them than the
// count and the bytes hold.
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "systems/core/controls/binding_files.h"

using fuzz_support::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputBinding bindings[kBoundCommands];
    const BindingFileResult r = ApplyBindingFile(data, size, 5, bindings);
    std::int32_t count = 0;
    if (size >= 4) std::memcpy(&count, data, 4);
    Check(r.hasFile == (size >= 4 && count > 0));
    const std::size_t whole = size >= 4 ? (size - 4) / sizeof(BindingFileRecord) : 0;
    Check(r.applied >= 0 && static_cast<std::size_t>(r.applied) <= whole);
    if (count > 0) Check(r.applied <= count);
    for (int n = 0; n < kBoundCommands; ++n) {
        if (bindings[n].controller == kNoController) continue;
        Check(bindings[n].controller == 5);
        Check(BindingRecordInRange(bindings[n].record));
        Check(bindings[n].record.command == n + 1);
    }
    return 0;
}
