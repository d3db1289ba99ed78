// UTF-16 texts of the modules (char16_t) to and from UTF-8. Unpaired
// surrogates become U+FFFD, so no input is lost silently or crashes.
#pragma once

#include <string>

namespace simhost {

std::string ToUtf8(const char16_t* text);  // null gives ""
std::u16string ToUtf16(const std::string& text);

}  // namespace simhost
