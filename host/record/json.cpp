/*
 * Appends events as JSON text to the caller's string: AppendEventJson writes the time, the kind
 * and the fields in their stored order, and AppendJsonValue picks the form by the type the value
 * holds. Strings come out as valid UTF-8 whatever bytes they contain, and numbers JSON cannot
 * express become null. The append functions leave earlier text in place, so several events can
 * share one buffer. Field names are not checked for duplicates.
 */
#include "host/record/json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "host/record/number_format.h"

namespace simhost::record {
namespace {

// Length of the valid UTF-8 sequence at text[i], 0 when there is none.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    // The caller must pass an i inside the text, as this byte is read without a check.
    const unsigned char b = byte(i);
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms; 0x80 to 0xBF are
    // continuation bytes and cannot start a sequence.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0) lo = 0xA0;  // no overlong forms
        if (b == 0xED) hi = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // The length test comes first, so nothing past the end is read. A text ending in E2 82 needs
    // three bytes, has two, and gives 0.
    if (i + n > text.size() || byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

// Characters that JSON writes as they are: everything printable but the
// quote and the backslash; bytes from 0x80 on are checked as UTF-8.
constexpr std::array<bool, 256> kPlain = [] {
    // Built at compile time. Control characters, 0x7F and the bytes from 0x80 on stay false and
    // take the slower paths in AppendJsonString.
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x7F; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();
bool Plain(unsigned char c) { return kPlain[c]; }

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        // A run of plain characters goes in at once.
        std::size_t plain = i;
        while (plain < text.size() && Plain(static_cast<unsigned char>(text[plain]))) ++plain;
        if (plain > i) {
            out.append(text.substr(i, plain - i));
            i = plain;
            // Goes back to the loop's test, since the run may have ended the text.
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            if (std::size_t n = Utf8Length(text, i)) {
                out.append(text.substr(i, n));
                i += n;
            } else {
                // A byte that is no valid UTF-8 is taken as Latin-1 and written as two bytes: E9
                // becomes C3 A9. Only this byte is consumed, so the next one is judged afresh.
                const char latin1[2] = {static_cast<char>(0xC0 | (c >> 6)),
                                        static_cast<char>(0x80 | (c & 0x3F))};
                out.append(latin1, 2);
                ++i;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out += escape;
            }
        }
        ++i;
    }
    out += '"';
}

void AppendJsonNumber(std::string& out, double value) {
    // JSON has no form for NaN or infinity, and writing one would make the whole line unreadable
    // to a parser.
    if (std::isfinite(value))
        AppendShortest(out, value);
    else
        out += "null";
}

void AppendJsonValue(std::string& out, const EventValue& value) {
    if (std::holds_alternative<std::nullptr_t>(value)) {
        out += "null";
    } else if (const bool* b = std::get_if<bool>(&value)) {
        out += *b ? "true" : "false";
    } else if (const auto* i = std::get_if<std::int64_t>(&value)) {
        // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run
        // out of room.
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, *i).ptr);
    } else if (const double* d = std::get_if<double>(&value)) {
        AppendJsonNumber(out, *d);
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        AppendJsonString(out, *s);
    } else {
        out += '[';
        // The list is the one type left. Another type added to EventValue needs its own branch
        // above, or this get throws. An empty list gives [].
        const auto& list = std::get<std::vector<double>>(value);
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (k) out += ',';
            AppendJsonNumber(out, list[k]);
        }
        out += ']';
    }
}

void AppendEventJson(std::string& out, const Event& event) {
    out += "{\"t\":";
    AppendJsonNumber(out, event.t);
    out += ",\"kind\":";
    AppendJsonString(out, event.kind);
    // The time and kind are already written, so each field can begin with a comma; an event
    // without fields leaves no stray one.
    for (const auto& [key, value] : event.fields) {
        out += ',';
        AppendJsonString(out, key);
        out += ':';
        AppendJsonValue(out, value);
    }
    // No line break is added here; EventsWriter appends it, so that each event takes one line.
    out += '}';
}

std::string EventJson(const Event& event) {
    std::string out;
    AppendEventJson(out, event);
    return out;
}

}  // namespace simhost::record
