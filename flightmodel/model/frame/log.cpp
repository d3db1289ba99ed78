/*
 * Writes printf-style messages to a stream owned by the caller, adding no newline, so the format
 * must bring its own.
 */
#include "flightmodel/model/frame/log.h"

#include <cstdarg>

#include "platform/win.h"

namespace {
std::FILE* g_logSink = nullptr;
}  // namespace

void SetLogSink(std::FILE* sink) { g_logSink = sink; }

int Log(const char* format, ...) {
    if (g_logSink == nullptr) return 0;
    const std::uint32_t tick = win::GetTickCount();
    // The hundredths are cut, not rounded: tick 83457 gives "[  83.45]: ".
    int written = std::fprintf(g_logSink, "[%4i.%02i]: ", static_cast<int>(tick / 1000),
                               static_cast<int>((tick % 1000) / 10));
    std::va_list args;
    va_start(args, format);
    written += std::vfprintf(g_logSink, format, args);
    va_end(args);
    std::fflush(g_logSink);
    return written;
}
