// Null-terminated UTF-16 strings as the C runtime's wide functions treat
// them; a null pointer reads as an empty string.
#include <cstdint>
#include <limits>

#include "platform/text.h"

namespace text {
namespace {

const char16_t* OrEmpty(const char16_t* s) { return s != nullptr ? s : u""; }

// Letters outside A to Z stay as they are, so accented capitals remain distinct from their small
// forms.
char16_t FoldAscii(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

template <typename Fold>
int CompareWith(const char16_t* a, const char16_t* b, Fold fold) {
    a = OrEmpty(a);
    b = OrEmpty(b);
    // Testing the end of a is enough: if b ends first, its zero differs from a's character and
    // stops the loop.
    while (*a != 0 && fold(*a) == fold(*b)) {
        ++a;
        ++b;
    }
    // The sign gives the order: "a" against "B" yields 31 as written, but -1 with case folded.
    return static_cast<int>(fold(*a)) - static_cast<int>(fold(*b));
}

}  // namespace

std::size_t Length(const char16_t* s) {
    std::size_t n = 0;
    if (s != nullptr) {
        while (s[n] != 0) ++n;
    }
    return n;
}

std::size_t Copy(char16_t* out, std::size_t size, const char16_t* s) {
    if (out == nullptr || size == 0) return 0;
    s = OrEmpty(s);
    std::size_t n = 0;
    // Keeps one unit for the terminator: "abcd" into size 3 stores "ab" and returns 2.
    while (n + 1 < size && s[n] != 0) {
        out[n] = s[n];
        ++n;
    }
    out[n] = 0;
    return n;
}

int Compare(const char16_t* a, const char16_t* b) {
    return CompareWith(a, b, [](char16_t c) { return c; });
}

int CompareNoCase(const char16_t* a, const char16_t* b) { return CompareWith(a, b, FoldAscii); }

const char16_t* Find(const char16_t* haystack, const char16_t* needle) {
    if (haystack == nullptr) return nullptr;
    needle = OrEmpty(needle);
    for (const char16_t* h = haystack;; ++h) {
        std::size_t i = 0;
        while (needle[i] != 0 && h[i] == needle[i]) ++i;
        // Checked before the end of the haystack, so an empty needle matches at once, even in an
        // empty string.
        if (needle[i] == 0) return h;
        if (*h == 0) return nullptr;
    }
}

std::int32_t ToInt(const char16_t* s) {
    s = OrEmpty(s);
    while (*s == u' ' || (*s >= u'\t' && *s <= u'\r')) ++s;
    bool negative = false;
    // Takes one sign at most; "+-5" therefore gives 0.
    if (*s == u'+' || *s == u'-') negative = (*s++ == u'-');
    // Accumulated as a magnitude that stops growing just past the int range.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; *s >= u'0' && *s <= u'9'; ++s) {
        magnitude = magnitude * 10 + (*s - u'0');
        // Capped each round, so long digit runs cannot overflow 64 bits.
        if (magnitude > kLimit) magnitude = kLimit;
    }
    // The cap of 2147483648 negated is exactly the lowest int.
    if (negative) return static_cast<std::int32_t>(-magnitude);
    return magnitude >= kLimit ? std::numeric_limits<std::int32_t>::max()
                               : static_cast<std::int32_t>(magnitude);
}

}  // namespace text
