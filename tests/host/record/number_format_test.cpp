/*
 * Pins the two texts a double can take: FormatFull's 17 significant digits, enough to restore the
 * exact value, and FormatShortest's fewest digits that still do.
 */
#include "host/record/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace simhost::record {
namespace {

TEST(NumberFormat, FullPrecisionHas17SignificantDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.10000000000000001"},
        {1.0 / 3.0, "0.33333333333333331"},
        {1.0, "1"},
        {100.0, "100"},
        {-2.5, "-2.5"},
        {0.0, "0"},
        {-0.0, "-0"},
        {1e-5, "1.0000000000000001e-05"},
        {123456789012345678.0, "1.2345678901234568e+17"},
        {29.92, "29.920000000000002"},
        {std::nan(""), "nan"},
        {INFINITY, "inf"},
        {-INFINITY, "-inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatFull(c.value), c.text);
    }
}

TEST(NumberFormat, FullPrecisionReadsBackExactly) {
    for (double v : {0.1, 1.0 / 3.0, std::nextafter(1.0, 2.0), 5e-324, DBL_MAX, -DBL_MIN, 6076.1154855643044,
                     0.017453292519943295}) {
        const std::string text = FormatFull(v);
        const double back = std::strtod(text.c_str(), nullptr);
        // Compares bits, because == would accept a zero that lost its sign. The list reaches the
        // edges of the range: 5e-324 is the smallest subnormal, DBL_MAX the largest finite value,
        // -DBL_MIN the smallest normal magnitude.
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << text;
    }
}

TEST(NumberFormat, ShortestReadsBackExactly) {
    EXPECT_EQ(FormatShortest(0.1), "0.1");
    EXPECT_EQ(FormatShortest(100.0), "100");
    // The exponent keeps at least two digits, as printf writes it.
    EXPECT_EQ(FormatShortest(1e-9), "1e-09");
    EXPECT_EQ(FormatShortest(std::nextafter(1.0, 2.0)), "1.0000000000000002");
}

}  // namespace
}  // namespace simhost::record
