// UTF-16 text (char16_t: wchar_t is 32 bits here) and conversions of
// outside numbers, which saturate and map NaN to 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace text {

std::u16string Widen(const char* utf8);
std::string Narrow(const char16_t* utf16);
std::size_t Length(const char16_t* s);
// Copies at most size - 1 characters and terminates; returns the count copied.
std::size_t Copy(char16_t* out, std::size_t size, const char16_t* s);
int Compare(const char16_t* a, const char16_t* b);
int CompareNoCase(const char16_t* a, const char16_t* b);
const char16_t* Find(const char16_t* haystack, const char16_t* needle);
// _wtoi: leading blanks, sign and digits; saturates at the int range.
std::int32_t ToInt(const char16_t* s);

// Saturating conversions toward zero; NaN gives 0.
std::int32_t SaturateInt32(double v);
std::int16_t SaturateInt16(double v);
std::uint32_t SaturateUInt32(double v);
std::int64_t SaturateInt64(double v);

}  // namespace text
