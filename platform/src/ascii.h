// Byte-wise text helpers: ASCII case folding and blank trimming, as Windows
// compares file names, INI sections and keys.
#pragma once

#include <string>
#include <string_view>

namespace platform::detail {

inline char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string ToLowerAscii(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool EndsWithNoCase(std::string_view s, std::string_view suffix);
// Without leading and trailing blanks and tabs.
std::string_view TrimBlanks(std::string_view s);

}  // namespace platform::detail
