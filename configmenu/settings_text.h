// The text of the settings file: how a value is printed and how the lines
// are read back. No platform calls, so the parser can be fuzzed alone.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// A value as the general %g conversion prints it: six significant digits
// (1, 0.7, 120, 0.0001, 1e-05).
std::string FormatSettingValue(double value);

// Calls `set` for each line of the text, in order, that holds exactly one
// "=" and, after it, a number as strtof reads one (leading blanks skipped,
// trailing text ignored) that is finite in single precision; every other
// line, and one holding a NUL byte, is skipped. A line ends at LF, with a CR before it dropped; the last
// line needs no line end. The key is the text before the "=", as it stands.
void ParseSettingsText(const char* text, std::size_t size,
                       const std::function<void(const std::string& key, float value)>& set);
