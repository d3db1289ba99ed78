/*
 * Turns doubles into text with std::to_chars, which ignores the locale, and appends it to the
 * caller's string. The Format functions wrap the Append ones in a string of their own.
 */
#include "host/record/number_format.h"

#include <charconv>
#include <cmath>

namespace simhost::record {
namespace {

// Expects a value that is not finite: whatever is neither NaN nor positive counts as "-inf".
const char* NonFinite(double value) {
    if (std::isnan(value)) return "nan";
    return value > 0 ? "inf" : "-inf";
}

}  // namespace

void AppendFull(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += NonFinite(value);
        return;
    }
    // The longest text at 17 digits, such as "-1.7976931348623157e+308", has 24 characters, so it
    // fits.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    out.append(buffer, result.ptr);
}

void AppendShortest(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += NonFinite(value);
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

std::string FormatFull(double value) {
    std::string out;
    AppendFull(out, value);
    return out;
}

std::string FormatShortest(double value) {
    std::string out;
    AppendShortest(out, value);
    return out;
}

}  // namespace simhost::record
