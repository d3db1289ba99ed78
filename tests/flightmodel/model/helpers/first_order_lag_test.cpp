/*
 * Checks how RunLag advances a LagState frame by frame, with exact comparisons, so even a change
 * of rounding in its formula can fail.
 */
#include "flightmodel/model/helpers/first_order_lag.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(FirstOrderLag, StepsInBilinearFormAndKeepsTheInput) {
    LagState lag{};
    // From rest toward 1000 with tau 0.3 s over 1/16 s: 62.5 / 0.6625.
    EXPECT_EQ(RunLag(lag, 1000.0, 0.3, 0.0625), 62.5 / 0.6625);
    EXPECT_EQ(lag.input, 1000.0);
    EXPECT_EQ(lag.output, 62.5 / 0.6625);
    // The stored input makes the two-input sum 2000; 0.6 is twice tau, and 0.6625 adds the frame
    // time to it.
    const double second = (0.0625 * 2000.0 - (0.0625 - 0.6) * (62.5 / 0.6625)) / 0.6625;
    EXPECT_EQ(RunLag(lag, 1000.0, 0.3, 0.0625), second);
}

TEST(FirstOrderLag, AFrameWithoutTimeHoldsTheOutputExactly) {
    // The formula alone would give 1000.0999999999999 here.
    LagState lag{5.0, 1000.1};
    EXPECT_EQ(RunLag(lag, 7.0, 0.3, 0.0), 1000.1);
    EXPECT_EQ(lag.input, 7.0);
}

TEST(FirstOrderLag, ANonFiniteInputLeavesTheLagAsItWas) {
    LagState lag{5.0, 6.0};
    // Neither field may change, since a stored NaN would spread into every later output.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(RunLag(lag, bad, 0.3, 0.0625), 6.0);
        EXPECT_EQ(lag.input, 5.0);
    }
}

}  // namespace
