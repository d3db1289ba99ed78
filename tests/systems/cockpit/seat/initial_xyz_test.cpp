/*
 * Runs a table of UTF-16 texts through ParseInitialXyz, checking the returned flag and the floats
 * left in the caller's array; a null text is tried last.
 */
#include "systems/cockpit/seat/initial_xyz.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace {

TEST(InitialXyz, ThreeNumbersEachAfterOneSeparator) {
    struct Case {
        const char16_t* text;
        std::optional<std::array<float, 3>> xyz;
    };
    // In the third text the leading blanks are skipped, ";" and "x" each serve as the one
    // separator, -2e1 reads as -20, and what follows .25 is ignored.
    const Case cases[] = {
        {u"0.0, 0.0, -1.2", std::array<float, 3>{0.0f, 0.0f, -1.2f}},
        {u"1,2,3", std::array<float, 3>{1.0f, 2.0f, 3.0f}},
        {u"  +1.5;-2e1x.25 and more", std::array<float, 3>{1.5f, -20.0f, 0.25f}},
        {u"1 , 2, 3", std::nullopt},  // the blank is the separator, then "," is no number
        {u"1, 2", std::nullopt},
        {u"1, 2,", std::nullopt},
        {u"", std::nullopt},
        {u"NOCAM", std::nullopt},
        {u"+-1, 2, 3", std::nullopt},
        {u"1, 2, nan", std::nullopt},
        {u"1, inf, 3", std::nullopt},
        {u"1e39, 0, 0", std::nullopt},  // beyond a float
        {u"1, \u00b2, 3", std::nullopt},
    };
    for (const Case& c : cases) {
        // No case yields 7, so a partial write shows: "1, 2" must leave 7, 7, 7, not 1, 2, 7.
        float xyz[3] = {7.0f, 7.0f, 7.0f};
        const bool ok = ParseInitialXyz(c.text, xyz);
        const std::array<float, 3> got{xyz[0], xyz[1], xyz[2]};
        EXPECT_EQ(ok, c.xyz.has_value())
            << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
        EXPECT_EQ(got, c.xyz.value_or(std::array<float, 3>{7.0f, 7.0f, 7.0f}));
    }
    float xyz[3];
    EXPECT_FALSE(ParseInitialXyz(nullptr, xyz));
}

}  // namespace
