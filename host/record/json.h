// JSON as the run's files write it: strings escaped, numbers exact, NaN and
// infinities as null (JSON has no such numbers).
#pragma once

#include <string>
#include <string_view>

#include "simhost/event_log.h"

namespace simhost::record {

// Bytes that are no valid UTF-8 are taken as Latin-1 characters, so every
// text a module produced shows and the line stays valid JSON.
void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonNumber(std::string& out, double value);
void AppendJsonValue(std::string& out, const EventValue& value);
// One line of events.jsonl, without its line end: t, kind, then the fields.
std::string EventJson(const Event& event);
// The same appended to `out`.
void AppendEventJson(std::string& out, const Event& event);

}  // namespace simhost::record
