// The INI reader and writer on arbitrary file contents: every answer fits
// its buffer and is terminated, and a write leaves a file that reads back.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win.h"

namespace {

// The process id keeps fuzzers running side by side off each other's file. Being static, the
// string also keeps every c_str() taken from it valid.
const std::string& FuzzFile() {
    static const std::string path = "/tmp/zr_ini_fuzz_" + std::to_string(getpid()) + ".ini";
    return path;
}

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// Asks for one value with a claimed buffer size, which must not exceed the 64 characters really
// there.
void Query(const char* section, const char* key, std::uint32_t size) {
    char out[64];
    // A non-zero fill shows that a terminator found later was written by the call, and that size 0
    // left the first character alone.
    std::memset(out, '#', sizeof out);
    const std::uint32_t n =
        win::GetPrivateProfileString(section, key, "default", out, size, FuzzFile().c_str());
    if (size == 0) {
        Check(n == 0 && out[0] == '#');
        return;
    }
    // The returned length leaves out the terminator: with size 5 it is at most 4, and out[4] is
    // then the last place for the zero.
    Check(n < size && out[n] == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(FuzzFile().c_str(), "wb");
    if (f == nullptr) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    const std::uint32_t sizes[] = {0, 1, 2, 5, 64};
    for (const std::uint32_t s : sizes) {
        Query("Audio", "WCA", s);
        Query(" general ", "Title ", s);
        Query("", "", s);
        // In the Windows profile functions a null key asks for the section's key names, and a null
        // section for the section names.
        Query("Audio", nullptr, s);
        Query(nullptr, nullptr, s);
    }
    win::GetPrivateProfileInt("Audio", "WCA", 100, FuzzFile().c_str());

    // Widening character by character is right for ASCII only. Both iterators belong to the same
    // static string.
    static const std::u16string wideFile(FuzzFile().begin(), FuzzFile().end());  // an ASCII path
    char16_t wide[16];
    const std::uint32_t n =
        win::GetPrivateProfileString(u"Audio", u"WCA", u"100", wide, 16, wideFile.c_str());
    Check(n < 16 && wide[n] == 0);

    // Reading back in lower case also checks that names match regardless of case. The default -1
    // cannot pass for the written 55.
    if (win::WritePrivateProfileString("Audio", "WCA", "55", FuzzFile().c_str())) {
        Check(win::GetPrivateProfileInt("audio", "wca", -1, FuzzFile().c_str()) == 55);
    }
    // A null key deletes the whole section in the Windows profile functions, so this runs after
    // the read-back.
    win::WritePrivateProfileString("Audio", nullptr, nullptr, FuzzFile().c_str());
    std::remove(FuzzFile().c_str());
    return 0;
}
