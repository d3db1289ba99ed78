// The settings file PRXCM.ini on arbitrary contents: every line read is one
// with a single "=", its key without "=" or a NUL byte, its value finite.
#include <cmath>
#include <cstdint>
#include <string>

#include "configmenu/settings_text.h"
#include "fuzz/fuzz_support.h"

using fuzz_support::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t lines = 1;
    for (std::size_t i = 0; i < size; ++i) lines += data[i] == '\n';
    std::size_t read = 0;
    ParseSettingsText(reinterpret_cast<const char*>(data), size, [&](const std::string& key, float value) {
        Check(key.find('=') == std::string::npos && key.find('\0') == std::string::npos);
        Check(std::isfinite(value));
        ++read;
    });
    Check(read <= lines);
    return 0;
}
