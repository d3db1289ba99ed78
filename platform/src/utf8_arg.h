// The UTF-8 form of an optional UTF-16 argument, for the UTF-16 overloads
// that hand their work to the UTF-8 ones; a null argument stays null.
#pragma once

#include <string>

#include "platform/text.h"

namespace platform::detail {

class Utf8Arg {
public:
    explicit Utf8Arg(const char16_t* s) : present_(s != nullptr), text_(text::Narrow(s)) {}
    const char* get() const { return present_ ? text_.c_str() : nullptr; }

private:
    bool present_;
    std::string text_;
};

}  // namespace platform::detail
