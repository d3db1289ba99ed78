#include "configmenu/settings_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

std::string FormatSettingValue(double value) {
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%g", value);
    return std::string(text, n > 0 ? static_cast<std::size_t>(n) : 0);
}

namespace {

void ParseLine(std::string_view line, const std::function<void(const std::string&, float)>& set) {
    // A NUL byte cannot be part of a variable's name: such a line is garbled.
    if (line.find('\0') != std::string_view::npos) return;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || line.find('=', equals + 1) != std::string_view::npos) return;
    const std::string key(line.substr(0, equals));
    const std::string valueText(line.substr(equals + 1));
    const char* start = valueText.c_str();
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(start, &end);
    // No number, one beyond single precision, or NaN and infinity, which no
    // setting can hold: the line is skipped.
    if (end == start || errno == ERANGE || !std::isfinite(value)) return;
    set(key, value);
}

}  // namespace

void ParseSettingsText(const char* text, std::size_t size,
                       const std::function<void(const std::string&, float)>& set) {
    const std::string_view all(text, text != nullptr ? size : 0);
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        std::string_view line = all.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ParseLine(line, set);
        start = end + 1;
    }
}
