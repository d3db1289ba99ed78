#include "systems/cockpit/seat/initial_xyz.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

// One number in the C locale's form (leading blanks, a sign, digits with a
// point and an exponent); the end of what was read, or null.
const char16_t* ReadNumber(const char16_t* p, float* value) {
    while (IsBlank(*p)) ++p;
    // The value comes from a 64-character buffer, so a number never needs more.
    char ascii[64];
    std::size_t n = 0;
    while (n < sizeof ascii && p[n] > 0 && p[n] < 0x80) {
        ascii[n] = static_cast<char>(p[n]);
        ++n;
    }
    std::size_t sign = 0;
    if (n > 1 && ascii[0] == '+' && ascii[1] != '-') sign = 1;
    float v = 0.0f;
    const std::from_chars_result r = std::from_chars(ascii + sign, ascii + n, v, std::chars_format::general);
    if (r.ec != std::errc() || !std::isfinite(v)) return nullptr;
    *value = v;
    return p + (r.ptr - ascii);
}

}  // namespace

bool ParseInitialXyz(const char16_t* text, float xyz[3]) {
    if (text == nullptr) return false;
    float v[3];
    const char16_t* p = text;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (*p == 0) return false;
            ++p;  // the separator, whatever it is
        }
        p = ReadNumber(p, &v[i]);
        if (p == nullptr) return false;
    }
    for (int i = 0; i < 3; ++i) xyz[i] = v[i];
    return true;
}
