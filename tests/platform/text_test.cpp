// UTF-16 text and saturating conversions.
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The euro sign needs one UTF-16 unit, the airplane two: 0x1F6E9 - 0x10000 = 0xF6E9, whose upper
// ten bits (0x3D) give 0xD83D and lower ten (0x2E9) give 0xDEE9.
TEST(Text, WidenAndNarrowRoundTrip) {
    const char* utf8 = "A\xC3\xBC\xE2\x82\xAC\xF0\x9F\x9B\xA9";  // A, u-umlaut, euro, an airplane (U+1F6E9)
    const std::u16string wide = text::Widen(utf8);
    EXPECT_EQ(wide, (std::u16string{u'A', 0x00FC, 0x20AC, 0xD83D, 0xDEE9}));
    EXPECT_EQ(text::Narrow(wide.c_str()), utf8);
    // A null pointer counts as empty text in both directions.
    EXPECT_EQ(text::Widen(nullptr), u"");
    EXPECT_EQ(text::Narrow(nullptr), "");
}

// A truncated sequence whose bytes are valid so far becomes a single U+FFFD, so E2 82 gives one.
// Bytes that can't belong together are replaced one by one: C0 AF gives two and ED A0 80 three, as
// A0 may not follow ED.
TEST(Text, InvalidInputIsReplaced) {
    // A stray continuation byte, a truncated sequence, an overlong slash and an encoded surrogate.
    EXPECT_EQ(
        text::Widen("a\x80"
                    "b\xE2\x82"
                    "c\xC0\xAF"
                    "d\xED\xA0\x80"),
        (std::u16string{u'a', 0xFFFD, u'b', 0xFFFD, u'c', 0xFFFD, 0xFFFD, u'd', 0xFFFD, 0xFFFD, 0xFFFD}));
    // The high surrogate is followed by a letter and the low one follows a letter, so neither has
    // a partner. Each becomes EF BF BD, the UTF-8 form of U+FFFD, and the y between them must
    // survive.
    const char16_t lone[] = {u'x', 0xD800, u'y', 0xDC00, 0};
    EXPECT_EQ(text::Narrow(lone), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}

TEST(Text, CopyTruncatesAndCompares) {
    char16_t out[4];
    // The capacity includes the terminator, so 4 units hold three characters, and the result
    // counts only those.
    EXPECT_EQ(text::Copy(out, 4, u"abcdef"), 3u);
    EXPECT_EQ(std::u16string(out), u"abc");
    EXPECT_EQ(text::Copy(out, 0, u"abc"), 0u);
    EXPECT_EQ(text::Length(u"MAINWINDOW"), 10u);
    EXPECT_EQ(text::Compare(u"abc", u"abc"), 0);
    EXPECT_LT(text::Compare(u"abc", u"abd"), 0);
    EXPECT_EQ(text::CompareNoCase(u"Error", u"ERROR"), 0);
    EXPECT_GT(text::CompareNoCase(u"b", u"A"), 0);
    const char16_t* title = u"Virtual Cockpit";
    // "Virtual " is 8 units long. The search minds the case, unlike CompareNoCase.
    EXPECT_EQ(text::Find(title, u"Cock"), title + 8);
    EXPECT_EQ(text::Find(title, u"cock"), nullptr);
}

struct ToIntCase {
    const char16_t* text;
    std::int32_t expected;
};

class ToInt : public testing::TestWithParam<ToIntCase> {};

TEST_P(ToInt, ParsesLikeWtoiButSaturates) { EXPECT_EQ(text::ToInt(GetParam().text), GetParam().expected); }

// 4294967296 is 2^32, whose low 32 bits are zero: a conversion that wrapped would give 0, not the
// maximum. The minimum is written as -2147483647 - 1 because 2147483648 alone doesn't fit a 32-bit
// int.
INSTANTIATE_TEST_SUITE_P(Cases, ToInt,
                         testing::Values(ToIntCase{u"123", 123}, ToIntCase{u" \t-45xyz", -45},
                                         ToIntCase{u"+7", 7}, ToIntCase{u"abc", 0}, ToIntCase{u"", 0},
                                         ToIntCase{nullptr, 0}, ToIntCase{u"2147483647", 2147483647},
                                         ToIntCase{u"4294967296", 2147483647},
                                         ToIntCase{u"-2147483648", -2147483647 - 1},
                                         ToIntCase{u"-99999999999", -2147483647 - 1}));

struct SaturateCase {
    double value;
    std::int32_t i32;
    std::int16_t i16;
    std::uint32_t u32;
    std::int64_t i64;
};

class Saturate : public testing::TestWithParam<SaturateCase> {};

TEST_P(Saturate, TowardZeroWithinTheRange) {
    const SaturateCase& c = GetParam();
    EXPECT_EQ(text::SaturateInt32(c.value), c.i32);
    EXPECT_EQ(text::SaturateInt16(c.value), c.i16);
    EXPECT_EQ(text::SaturateUInt32(c.value), c.u32);
    EXPECT_EQ(text::SaturateInt64(c.value), c.i64);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kI64Min = std::numeric_limits<std::int64_t>::min();

// Each value is cut toward zero, then clamped to each type's own range: 40000 is held at 32767
// only for 16 bits, and negative values become 0 when unsigned. NaN gives 0 everywhere.
INSTANTIATE_TEST_SUITE_P(
    Cases, Saturate,
    testing::Values(SaturateCase{1.9, 1, 1, 1, 1}, SaturateCase{-1.9, -1, -1, 0, -1},
                    SaturateCase{std::nan(""), 0, 0, 0, 0}, SaturateCase{40000.0, 40000, 32767, 40000, 40000},
                    SaturateCase{-40000.0, -40000, -32768, 0, -40000},
                    SaturateCase{4294967295.5, 2147483647, 32767, 4294967295u, 4294967295},
                    SaturateCase{-2147483648.9, -2147483647 - 1, -32768, 0, -2147483648},
                    SaturateCase{1e19, 2147483647, 32767, 4294967295u, kI64Max},
                    SaturateCase{kInf, 2147483647, 32767, 4294967295u, kI64Max},
                    SaturateCase{-kInf, -2147483647 - 1, -32768, 0, kI64Min}));

}  // namespace
