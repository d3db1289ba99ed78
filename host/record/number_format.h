// Numbers as the run's files write them, independent of the locale.
#pragma once

#include <string>

namespace simhost::record {

// 17 significant digits, so a value reads back exactly: "0.10000000000000001",
// "100", "1.0000000000000001e-05"; "nan", "inf", "-inf" for the others.
std::string FormatFull(double value);
// The shortest text that reads back exactly: "0.1", "100", "1e-05".
std::string FormatShortest(double value);
// The same appended to a line, without a text of their own in between.
void AppendFull(std::string& out, double value);
void AppendShortest(std::string& out, double value);

}  // namespace simhost::record
