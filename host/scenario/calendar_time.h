// The scenario's calendar clock: an RFC 3339 date-time as seconds since
// 1970-01-01T00:00:00Z.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace simhost::scenario {

// "2026-06-01T12:00:00Z", "2026-06-01t12:00:00.25+02:00", ... Fractions of a
// second are dropped (the clock counts whole seconds), a leap second reads
// as the first second of the next minute. Nothing when malformed or out of
// range.
std::optional<std::int64_t> ParseCalendarTime(std::string_view text);

}  // namespace simhost::scenario
