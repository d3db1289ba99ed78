#include "host/record/number_format.h"

#include <charconv>
#include <cmath>

namespace simhost::record {
namespace {

const char* NonFinite(double value) {
    if (std::isnan(value)) return "nan";
    return value > 0 ? "inf" : "-inf";
}

}  // namespace

std::string FormatFull(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    return std::string(buffer, result.ptr);
}

std::string FormatShortest(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace simhost::record
