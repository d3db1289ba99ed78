// The module's log: closed unless a sink is given, so logging costs nothing
// and writes nothing in normal use.
#pragma once

#include <cstdio>

// printf-style. With the sink closed: 0, nothing written. Otherwise writes
// the prefix "[%4i.%02i]: " with the process tick count as whole seconds and
// hundredths, then the message, flushes, and returns the characters written.
int Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Opens the log onto a stream the caller owns; null closes it.
void SetLogSink(std::FILE* sink);
