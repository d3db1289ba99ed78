/*
 * Pins the exact JSON text of recorded events, from single strings through values to whole lines.
 * The first two tests walk tables of input and expected text, and the last checks that a line
 * opens with the time and kind, followed by the event's fields in their given order.
 */
#include "host/record/json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace simhost::record {
namespace {

// AppendJsonString adds to the end of its target, so each case gets a fresh string.
std::string Json(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

TEST(Json, EscapesStrings) {
    const struct {
        // A string_view with an explicit length, because one case contains a zero byte that would
        // end a C string early.
        std::string_view text;
        const char* json;
    } cases[] = {
        {"plain", R"("plain")"},
        {"a\"b\\c/d", R"("a\"b\\c/d")"},
        {"\n\t\r\b\f", R"("\n\t\r\b\f")"},
        {std::string_view("\x01\x1f\x7f\0", 4), R"("\u0001\u001f\u007f\u0000")"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9b\xa9",
         "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9b\xa9\""},  // UTF-8 kept
        {"caf\xe9", "\"caf\xc3\xa9\""},                     // a Latin-1 byte becomes its character
        {"\xe2\x82", "\"\xc3\xa2\xc2\x82\""},               // a cut sequence: byte by byte
        {"\xc0\xaf", "\"\xc3\x80\xc2\xaf\""},               // an overlong form is no UTF-8
        {"\xed\xa0\x80", "\"\xc3\xad\xc2\xa0\xc2\x80\""},   // nor a surrogate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Json(c.text), c.json);
    }
}

TEST(Json, WritesValues) {
    const struct {
        // The integer case is -(2^53 + 1), which no double can hold, so it fails if integers pass
        // through one. NaN and infinities become null since JSON has no number for them.
        EventValue value;
        const char* json;
    } cases[] = {
        {nullptr, "null"},
        {true, "true"},
        {std::int64_t{-9007199254740993}, "-9007199254740993"},
        {0.1, "0.1"},
        {2.0, "2"},
        {std::nan(""), "null"},
        {-INFINITY, "null"},
        {std::string("x"), "\"x\""},
        {std::vector<double>{1.5, std::nan(""), -0.25}, "[1.5,null,-0.25]"},
        {std::vector<double>{}, "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string out;
        AppendJsonValue(out, c.value);
        EXPECT_EQ(out, c.json);
    }
}

TEST(Json, EventLineStartsWithTimeAndKind) {
    const Event e{
        0.5,
        "key_event",
        {{"id", std::int64_t{65962}}, {"value", std::int64_t{1}}, {"name", std::string("GEAR_DOWN")}}};
    EXPECT_EQ(EventJson(e), R"({"t":0.5,"kind":"key_event","id":65962,"value":1,"name":"GEAR_DOWN"})");
    EXPECT_EQ(EventJson(Event{0.0, "frame_error", {{"what", std::string("L:X")}}}),
              R"({"t":0,"kind":"frame_error","what":"L:X"})");
}

}  // namespace
}  // namespace simhost::record
