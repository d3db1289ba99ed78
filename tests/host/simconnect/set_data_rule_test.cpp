// Which SimConnect writes the run's record shows: the first of each
// variable, then a changed value once `every` has passed since the variable
// was last shown; every change with `every` 0; every write when asked.
#include "host/simconnect/set_data_rule.h"

#include <gtest/gtest.h>

#include <cmath>

namespace simhost {
namespace {

SimConnectJournal::SetData Write(double t, const char* variable, double value, const char* unit = "feet") {
    return {t, "client", 1, variable, unit, value, true};
}

TEST(SetDataRule, ShowsTheFirstWriteThenChangesAtMostOncePerInterval) {
    SetDataRule rule(0.5, false);
    const struct {
        double t;
        const char* variable;
        double value;
        const char* unit;
        bool shown;
    } writes[] = {
        {0.0, "A", 1.0, "feet", true},    // the first of A
        {0.0, "B", 1.0, "feet", true},    // the first of B
        {0.25, "A", 2.0, "feet", false},  // changed, but too soon
        {0.5, "A", 1.0, "feet", false},   // 0.5 s on, but the value last shown
        {0.5, "A", 3.0, "feet", true},    // 0.5 s on and changed
        {0.5, "A", 3.0, "metres", true},  // the first in another unit
        {0.75, "A", 4.0, "feet", false},
        {1.0 - 1e-12, "A", 4.0 + 1e-9, "feet", true},  // frame times rounded below 1.0 still count
        {5.0, "B", 1.0, "feet", false},                // unchanged for long
        {5.0, "B", std::nan(""), "feet", true},
        {5.5, "B", std::nan(""), "feet", true},  // NaN never equals what was shown
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(std::to_string(w.t) + " " + w.variable + " " + w.unit);
        EXPECT_EQ(rule.Records(Write(w.t, w.variable, w.value, w.unit)), w.shown);
    }
}

TEST(SetDataRule, EveryChangeWithoutAnIntervalAndEveryWriteWhenAsked) {
    SetDataRule changes(0.0, false);
    SetDataRule all(0.5, true);
    const double values[] = {1.0, 1.0, 2.0, 2.0, 1.0};
    const bool shown[] = {true, false, true, false, true};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(changes.Records(Write(0.0, "A", values[i])), shown[i]) << i;
        EXPECT_TRUE(all.Records(Write(0.0, "A", values[i]))) << i;
    }
}

}  // namespace
}  // namespace simhost
