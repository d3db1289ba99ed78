/*
 * Checks ParseCalendarTime from both sides: date-times with their seconds since 1970, and texts
 * that must give an empty result.
 */
#include "host/scenario/calendar_time.h"

#include <gtest/gtest.h>

namespace simhost::scenario {
namespace {

TEST(CalendarTime, ConvertsToSecondsSince1970) {
    // A zone offset is subtracted: 14:00 at +02:00 and 06:30 at -05:30 are both 12:00 UTC. Times
    // before 1970 come out negative, so -1 is a real result and cannot stand for failure.
    const struct {
        const char* text;
        std::int64_t seconds;
    } cases[] = {
        {"2026-06-01T12:00:00Z", 1780315200},
        {"1970-01-01T00:00:00Z", 0},
        {"1969-12-31T23:59:59Z", -1},
        {"2000-02-29T23:59:59Z", 951868799},
        {"2026-06-01T14:00:00+02:00", 1780315200},
        {"2026-06-01T06:30:00-05:30", 1780315200},
        {"2026-06-01t12:00:00.999z", 1780315200},  // fractions dropped
        {"2026-06-01 12:00:00Z", 1780315200},      // the space RFC 3339 allows
        {"2016-12-31T23:59:60Z", 1483228800},      // leap second: next minute
        {"2100-03-01T00:00:00Z", 4107542400},      // 2100 is no leap year
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto got = ParseCalendarTime(c.text);
        // Stops here on an empty result, which the next line would dereference.
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.seconds);
    }
}

TEST(CalendarTime, RefusesMalformedDates) {
    // Near misses: no zone, no seconds, days a month lacks, second 61, a point without digits, a
    // trailing blank, an offset of 24 hours.
    for (const char* text :
         {"", "2026-06-01", "2026-06-01T12:00:00", "2026-06-01T12:00Z", "2026-13-01T00:00:00Z",
          "2026-02-29T00:00:00Z", "2100-02-29T00:00:00Z", "2026-06-31T00:00:00Z", "2026-06-01T24:00:00Z",
          "2026-06-01T12:60:00Z", "2026-06-01T12:00:61Z", "2026-06-01T12:00:00.Z", "2026-06-01T12:00:00+2:00",
          "2026-06-01T12:00:00Z ", "26-06-01T12:00:00Z", "2026-06-01T12:00:00+24:00"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseCalendarTime(text).has_value());
    }
}

}  // namespace
}  // namespace simhost::scenario
