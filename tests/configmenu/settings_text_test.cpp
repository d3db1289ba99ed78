// The settings file's text on its own: values printed as %g prints them,
// and which lines are read back as what.
#include "configmenu/settings_text.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Collects what the parser hands to its callback, in call order. A vector of pairs rather than a
// map keeps duplicate keys and their order visible to the tests.
std::vector<std::pair<std::string, float>> Parse(const std::string& text) {
    std::vector<std::pair<std::string, float>> out;
    // The length goes along with the pointer, so a NUL byte inside the text does not cut it short.
    ParseSettingsText(text.data(), text.size(),
                      [&](const std::string& key, float value) { out.emplace_back(key, value); });
    return out;
}

TEST(SettingsText, PrintsSixSignificantDigits) {
    // Trailing zeros go, and an exponent below -4 or of 6 and more switches to e-notation: 0.0001
    // stays as it is, 0.00001 becomes 1e-05. 0.6000000238418579 is 0.6f widened to double; six
    // digits hide the difference.
    const std::pair<double, const char*> cases[] = {
        {1.0, "1"},     {0.7, "0.7"}, {120.0, "120"}, {0.0001, "0.0001"},          {0.00001, "1e-05"},
        {0.3, "0.3"},   {0.0, "0"},   {240.0, "240"}, {0.6000000238418579, "0.6"}, {1234567.0, "1.23457e+06"},
        {-2.5, "-2.5"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatSettingValue(value), text) << value;
}

TEST(SettingsText, KeepsLinesWithOneEqualsSignAndANumber) {
    using Lines = std::vector<std::pair<std::string, float>>;
    const struct {
        const char* name;
        // A std::string, so that the NUL case can give its length, 16: ten bytes up to the first
        // line end, then the six of TEXT=1.
        std::string text;
        Lines read;
    } cases[] = {
        {"CR LF lines, the last without a line end",
         "REALISM=0.5\r\nBIRDS=1\r\n\r\nSAS_DMG_TIME=120",
         {{"REALISM", 0.5f}, {"BIRDS", 1.0f}, {"SAS_DMG_TIME", 120.0f}}},
        {"LF alone ends a line too", "ICING=1\nTEXT=0\n", {{"ICING", 1.0f}, {"TEXT", 0.0f}}},
        {"the key as it stands, a blank before the value skipped",
         "BIRDS =1\r\nICING= 1\r\n\tTEXT=\t1",
         {{"BIRDS ", 1.0f}, {"ICING", 1.0f}, {"\tTEXT", 1.0f}}},
        {"comments, blanks and section lines are dropped",
         "; comment\r\n# another\r\n\r\n   \r\n[PRXCM]\r\nTEXT=1",
         {{"TEXT", 1.0f}}},
        {"two equals signs, or none", "A=1=2\r\nB==1\r\nC\r\nD=3", {{"D", 3.0f}}},
        {"no number, or text after one", "A=abc\r\nB=\r\nC=1abc\r\nD=-0.25x", {{"C", 1.0f}, {"D", -0.25f}}},
        {"not finite or beyond single precision",
         "A=nan\r\nB=inf\r\nC=-INFINITY\r\nD=1e39\r\nE=1e-50\r\nF=3e38",
         {{"F", 3e38f}}},
        {"every line in order, duplicates too", "TEXT=1\r\nTEXT=0\r\n", {{"TEXT", 1.0f}, {"TEXT", 0.0f}}},
        {"any key, also none", "MY_OWN=7\r\n=2", {{"MY_OWN", 7.0f}, {"", 2.0f}}},
        {"a line with a NUL byte is garbled", std::string("BI\0RDS=1\r\nTEXT=1", 16), {{"TEXT", 1.0f}}},
        {"a lone CR stays in the line", "A=1\rx\r\nB=2\r3=4", {{"A", 1.0f}}},
        {"nothing at all", "", {}},
    };
    // Compares keys, values and order, so a line wrongly kept fails as much as one lost. With the
    // lone CR, "1\rx" reads as 1 with text after it, while "B=2\r3=4" is one line with two equals
    // signs and is dropped.
    for (const auto& c : cases) EXPECT_EQ(Parse(c.text), c.read) << c.name;
}

// 0.7 is read in single precision: as a double it differs from 0.7 in the ninth digit.
TEST(SettingsText, ReadsSinglePrecision) {
    const auto read = Parse("REALISM=0.7");
    // Stops here when nothing was read, since read[0] would then be out of range.
    ASSERT_EQ(read.size(), 1u);
    // Widening float to double is exact, so plain equality holds.
    EXPECT_EQ(static_cast<double>(read[0].second), 0.699999988079071);
    EXPECT_NE(static_cast<double>(read[0].second), 0.7);
}

}  // namespace
