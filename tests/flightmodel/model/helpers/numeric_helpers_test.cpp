/*
 * Pins the edge cases of the clamp, sign and interpolation helpers: reversed bounds, NaN, negative
 * zero, points outside the segment and a segment of no width.
 */
#include "flightmodel/model/helpers/numeric_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(NumericHelpers, ClampTestsTheLowerBoundFirst) {
    EXPECT_EQ(Clamp(5, 10, 0), 10.0);  // reversed bounds, below lo
    EXPECT_EQ(Clamp(15, 10, 0), 0.0);  // reversed bounds, otherwise min(hi, x)
    EXPECT_EQ(Clamp(0.5, 0, 1), 0.5);
    EXPECT_EQ(Clamp(-2, 0, 1), 0.0);
    EXPECT_EQ(Clamp(3, 0, 1), 1.0);
    EXPECT_EQ(Clamp(kNaN, 0, 1), 1.0);  // a NaN fails the lower test and takes hi
}

TEST(NumericHelpers, SignIsNegativeOnlyBelowZero) {
    EXPECT_EQ(Sign(2.5), 1.0);
    EXPECT_EQ(Sign(0.0), 1.0);
    EXPECT_EQ(Sign(-0.0), 1.0);
    EXPECT_EQ(Sign(-1e-300), -1.0);
    // A NaN fails every ordered comparison, so testing for below zero first would give 1 here.
    EXPECT_EQ(Sign(kNaN), -1.0);
}

TEST(NumericHelpers, InterpolateLinearClampsToTheSegment) {
    EXPECT_EQ(InterpolateLinear(2, 0, 1, 0, 10), 10.0);
    EXPECT_EQ(InterpolateLinear(-1, 0, 1, 0, 10), 0.0);
    EXPECT_EQ(InterpolateLinear(0.25, 0, 1, 0, 10), 2.5);
    // Written from the upper point, as exact equality depends on the order of operations: 0.825 +
    // 0.1458 is about 0.9708.
    EXPECT_EQ(InterpolateLinear(30, 27, 45, 1.0, 0.825), 0.825 + (0.825 - 1.0) / 18.0 * (30.0 - 45.0));
}

TEST(NumericHelpers, InterpolateQuadraticHasItsVertexAtTheLowerPoint) {
    // Half the width gives a quarter of the rise: 8 x 0.5 squared = 2.
    EXPECT_EQ(InterpolateQuadratic(0.5, 0, 1, 0, 8), 2.0);
    EXPECT_EQ(InterpolateQuadratic(3, 0, 1, 0, 8), 8.0);
    EXPECT_EQ(InterpolateQuadratic(-3, 0, 1, 4, 8), 4.0);
    EXPECT_EQ(InterpolateQuadratic(0.5, 1, 1, 0, 8), -999.0);
}

}  // namespace
