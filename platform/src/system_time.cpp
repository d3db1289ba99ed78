// The calendar clock broken down into date and time of day.
#include <ctime>

#include "platform/crt.h"
#include "platform/win.h"

namespace win {
namespace {

void Fill(const std::tm& tm, SystemTime* time) {
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1. Weekdays need
    // no shift, as both count from Sunday as 0.
    time->year = static_cast<std::uint16_t>(tm.tm_year + 1900);
    time->month = static_cast<std::uint16_t>(tm.tm_mon + 1);
    time->dayOfWeek = static_cast<std::uint16_t>(tm.tm_wday);
    time->day = static_cast<std::uint16_t>(tm.tm_mday);
    time->hour = static_cast<std::uint16_t>(tm.tm_hour);
    time->minute = static_cast<std::uint16_t>(tm.tm_min);
    time->second = static_cast<std::uint16_t>(tm.tm_sec);
    // The clock value is in whole seconds, so there is no fraction to report.
    time->milliseconds = 0;
}

}  // namespace

void GetSystemTime(SystemTime* time) {
    const std::time_t now = static_cast<std::time_t>(crt::time());
    std::tm tm{};
    // The _r form fills our own tm, not a buffer shared between threads.
    gmtime_r(&now, &tm);
    Fill(tm, time);
}

void GetLocalTime(SystemTime* time) {
    const std::time_t now = static_cast<std::time_t>(crt::time());
    std::tm tm{};
    localtime_r(&now, &tm);
    Fill(tm, time);
}

}  // namespace win
