/*
 * Parses a date-time strictly from left to right and converts it to seconds since 1970.
 * ParseCalendarTime moves a Cursor over the text, where a missing part ends the parse, and checks
 * the date and time of day once the whole text is read. DaysFromCivil then does the date
 * arithmetic in integers, without the C library's time functions, so the machine's time zone plays
 * no part.
 */
#include "host/scenario/calendar_time.h"

namespace simhost::scenario {
namespace {

// A step that fails leaves pos_ where it was, so the caller can try something else at the same
// place. pos_ never passes the end of the text, which keeps the unsigned subtraction in Number
// from wrapping.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    // Exactly `digits` decimal digits.
    bool Number(int digits, int* value) {
        if (text_.size() - pos_ < static_cast<std::size_t>(digits)) return false;
        int v = 0;
        for (int i = 0; i < digits; ++i) {
            char c = text_[pos_ + i];
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        pos_ += digits;
        *value = v;
        return true;
    }
    bool Take(char c) { return TakeAny(std::string_view(&c, 1)); }
    bool TakeAny(std::string_view choices) {
        if (pos_ < text_.size() && choices.find(text_[pos_]) != std::string_view::npos) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool Digit() {
        if (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            ++pos_;
            return true;
        }
        return false;
    }
    bool AtEnd() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, so that a leap day comes last: January and February belong to
    // the year before.
    y -= m <= 2;
    // The calendar repeats every 400 years. Subtracting 399 rounds negative years down: January of
    // year 0 has y = -1 and lands in era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Days since 1 March: the formula gives 0 for March, 155 / 5 = 31 for April and 308 / 5 = 61
    // for May, before the day is added.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Shifts the origin to 1970-01-01. That date has era 4 and doe 135080, and 584388 + 135080 -
    // 719468 = 0.
    return era * 146097 + doe - 719468;
}

}  // namespace

std::optional<std::int64_t> ParseCalendarTime(std::string_view text) {
    Cursor c(text);
    int year, month, day, hour, minute, second;
    if (!c.Number(4, &year) || !c.Take('-') || !c.Number(2, &month) || !c.Take('-') || !c.Number(2, &day))
        return std::nullopt;
    if (!c.TakeAny("Tt ")) return std::nullopt;
    if (!c.Number(2, &hour) || !c.Take(':') || !c.Number(2, &minute) || !c.Take(':') || !c.Number(2, &second))
        return std::nullopt;
    if (c.Take('.')) {
        // A point needs at least one digit after it.
        if (!c.Digit()) return std::nullopt;
        while (c.Digit()) {
        }
    }
    int offsetMinutes = 0;
    if (!c.TakeAny("Zz")) {
        const bool east = c.Take('+');
        if (!east && !c.Take('-')) return std::nullopt;
        int oh, om;
        if (!c.Number(2, &oh) || !c.Take(':') || !c.Number(2, &om) || oh > 23 || om > 59) return std::nullopt;
        offsetMinutes = (east ? 1 : -1) * (oh * 60 + om);
    }
    if (!c.AtEnd()) return std::nullopt;
    // The month is tested first because DaysInMonth uses it as an index.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 60) return std::nullopt;
    // Local time east of UTC is ahead, so its offset is subtracted: 12:00:00+02:00 is 10:00:00Z.
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second -
           static_cast<std::int64_t>(offsetMinutes) * 60;
}

}  // namespace simhost::scenario
