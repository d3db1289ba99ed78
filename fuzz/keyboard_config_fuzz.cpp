// keyboard.cfg of arbitrary contents: every command's key text is read
// within its size, and a command without a key reads "NULL".
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/controls/keyboard_config.h"

using fuzz_support::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::ContentsFile file("keyboard_cfg", data, size);
    if (!file.Written()) return 0;
    for (int n = 0; n < kBoundCommands; ++n) {
        const std::string text = KeyboardKeyText(file.Path(), n);
        Check(text.size() < kKeyTextSize);
        Check(text.find('\0') == std::string::npos);
        if (!BindsAKey(text)) Check(text == "NULL");
    }
    return 0;
}
