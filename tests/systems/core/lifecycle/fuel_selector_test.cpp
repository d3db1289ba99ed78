// The fuel-selector test of module start: a selector whose value truncated
// to an integer is not 1 is set to 1 through its key event.
#include <gtest/gtest.h>

#include "tests/support/addon_host.h"

namespace {

// Each case seeds both engines' fuel selectors before the host starts, then counts the key events
// that module start logged for each engine. Sending is judged per engine, so one case can expect
// an event for one selector and none for the other. The modules are then restarted in the same
// host, and the counts must not grow.
struct SelectorCase {
    double engine1;
    double engine2;
    bool sends1;  // key event 65962 with value 1
    bool sends2;  // key event 66523 with value 1
};

void PrintTo(const SelectorCase& c, std::ostream* os) { *os << c.engine1 << ", " << c.engine2; }

class FuelSelectorTest : public testing::TestWithParam<SelectorCase> {};

// Counts only events whose id and value both match, so a key sent with a value other than 1 is not
// counted.
std::size_t KeyEvents(simhost::Host& host, std::int64_t id) {
    std::size_t n = 0;
    for (const simhost::Event* e : host.Events().OfKind("key_event"))
        if (std::get<std::int64_t>(*e->Field("id")) == id && std::get<std::int64_t>(*e->Field("value")) == 1) ++n;
    return n;
}

TEST_P(FuelSelectorTest, SendsOnlyForASelectorNotOnOne) {
    const SelectorCase c = GetParam();
    addon_test::TempDir dir;
    simhost::HostConfig config = addon_test::AddonConfig(dir.Path());
    config.withhold.flightModel = true;
    config.initial = {{"A:FUEL TANK SELECTOR:1, enum", c.engine1}, {"A:FUEL TANK SELECTOR:2, enum", c.engine2}};
    simhost::Host host(config);
    std::string error;
    ASSERT_TRUE(host.Start(&error)) << error;
    EXPECT_EQ(KeyEvents(host, 65962), c.sends1 ? 1u : 0u);
    EXPECT_EQ(KeyEvents(host, 66523), c.sends2 ? 1u : 0u);

    // The simulator applied them, so a second start finds both on 1.
    double selector = 0.0;
    ASSERT_TRUE(host.Read("A:FUEL TANK SELECTOR:1, enum", &selector));
    // The cast mirrors the truncation under test: an untouched 1.9 compares as 1.
    EXPECT_EQ(static_cast<int>(selector), c.sends1 ? 1 : static_cast<int>(c.engine1));
    // The event log carries on across the restart, so an unchanged count means that the second
    // start sent nothing.
    host.RestartModules();
    EXPECT_EQ(KeyEvents(host, 65962), c.sends1 ? 1u : 0u);
    EXPECT_EQ(KeyEvents(host, 66523), c.sends2 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Values, FuelSelectorTest,
                         testing::Values(SelectorCase{1.0, 1.0, false, false}, SelectorCase{0.0, 1.0, true, false},
                                         SelectorCase{1.0, 2.0, false, true}, SelectorCase{1.9, 1.9, false, false},
                                         SelectorCase{2.0, 0.0, true, true}),
                         [](const testing::TestParamInfo<SelectorCase>& info) {
                             // Test names allow no decimal point, so values are scaled by ten: 1.9
                             // becomes 19.
                             auto name = [](double v) { return std::to_string(static_cast<int>(v * 10)); };
                             return "Engine1_" + name(info.param.engine1) + "_Engine2_" + name(info.param.engine2);
                         });

}  // namespace
