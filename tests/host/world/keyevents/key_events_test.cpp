/*
 * Checks that triggering a simulator key event by number changes the matching simulation variable,
 * writes a log entry and then calls the registered handlers. The fixture's tests send events
 * through one dispatcher and read the results back from the variable store and log that it shares.
 * Table-driven tests run their rows in order against the same store, so a rejected value shows up
 * as the previous row's result still standing. One test needs no fixture and looks events up by
 * name and number directly.
 */
#include "host/world/keyevents/key_events.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/world/keyevents/key_event_table.h"

namespace simhost {
namespace {

// GoogleTest builds a new fixture for each test, so variables, log entries, handlers and options
// do not carry over. keys is declared last because its initialiser uses vars and log, and members
// are constructed in declaration order.
class KeyEventsTest : public ::testing::Test {
public:
    SimVars vars;
    EventLog log;
    // The clock is fixed at 2.5, which makes the time stamped on a log entry exactly predictable.
    KeyEvents keys{vars, log, [] { return 2.5; }};
};

// ids and handle grow together: the same index in both describes one handler call.
struct Seen {
    KeyEventsTest* test;
    std::vector<std::uint32_t> ids;
    std::vector<double> handle;  // GEAR HANDLE POSITION when the handler ran
};

// The nested trigger ends after one level, because GEAR_DOWN does not meet the condition again.
// The id is stored before the nested call, so the outer event stays ahead of the inner one in the
// list.
void Record(std::uint32_t id, std::uint32_t, void* user) {
    auto* seen = static_cast<Seen*>(user);
    seen->ids.push_back(id);
    seen->handle.push_back(seen->test->vars.Get("GEAR HANDLE POSITION"));
    // A handler that sends an event of its own sees it too.
    if (id == key_events::GEAR_UP) seen->test->keys.Trigger(key_events::GEAR_DOWN, 0);
}

TEST_F(KeyEventsTest, TheEffectComesBeforeTheHandlers) {
    Seen seen{this, {}, {}};
    ASSERT_TRUE(keys.Register(Record, &seen));
    // The same function and user pointer pair is refused a second time; the single entry after the
    // toggle confirms that it runs once per event.
    EXPECT_FALSE(keys.Register(Record, &seen));
    vars.Set("GEAR HANDLE POSITION", 0, 1.0);
    keys.Trigger(key_events::GEAR_TOGGLE, 0);
    ASSERT_EQ(seen.handle.size(), 1u);
    EXPECT_EQ(seen.handle[0], 0.0);
    keys.Trigger(key_events::GEAR_UP, 0);
    // The toggle takes the handle from 1 to 0, GEAR_UP leaves it at 0, and the GEAR_DOWN sent from
    // inside the handler brings it back to 1, which is what handle[2] holds.
    EXPECT_EQ(seen.ids, (std::vector<std::uint32_t>{65570, 66079, 66080}));
    EXPECT_EQ(seen.handle[2], 1.0);
    EXPECT_TRUE(keys.Unregister(Record, &seen));
    keys.Trigger(key_events::GEAR_TOGGLE, 0);
    EXPECT_EQ(seen.ids.size(), 3u);
    EXPECT_EQ(keys.HandlerCount(), 0u);
}

TEST_F(KeyEventsTest, EveryEventIsRecordedWithItsNameWhenKnown) {
    keys.Trigger(65962, 1);
    keys.Trigger(67362, 243000000);
    const auto events = log.OfKind("key_event");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->t, 2.5);
    EXPECT_EQ(std::get<std::int64_t>(*events[0]->Field("id")), 65962);
    EXPECT_EQ(std::get<std::int64_t>(*events[0]->Field("value")), 1);
    EXPECT_EQ(std::get<std::string>(*events[0]->Field("name")), "FUEL_SELECTOR_SET");
    // An event without a known name is still logged, but its entry has no name field at all, so
    // the lookup gives null rather than an empty string.
    EXPECT_EQ(events[1]->Field("name"), nullptr);
}

TEST_F(KeyEventsTest, FuelSelectorsTakeTheValue) {
    keys.Trigger(65962, 1);
    keys.Trigger(66523, 2);
    EXPECT_EQ(vars.Get("FUEL TANK SELECTOR", 1), 1.0);
    EXPECT_EQ(vars.Get("FUEL TANK SELECTOR", 2), 2.0);
}

struct Effect {
    std::uint32_t id;
    std::uint32_t value;
    const char* variable;
    std::int32_t index;
    double expected;  // canonical
};

TEST_F(KeyEventsTest, EffectsOnTheSimulatorsVariables) {
    // The 65584 row expects this pressure to be copied into the altimeter setting, so it must be
    // set before the table runs.
    vars.Set("SEA LEVEL PRESSURE", 0, 99000.0);
    // Row order matters: the 0x1A810 row expects the frequency left by the row before it. For
    // 66049 and 66050 the value 7 selects the variable's index. In the axis rows, -16383 gives
    // full elevator of 1.0, while 0 on the brake gives 0.5, the middle of its travel.
    const Effect effects[] = {
        {66056, 0, "LIGHT PANEL", 0, 1.0},
        {66057, 0, "LIGHT PANEL", 0, 0.0},
        {66049, 7, "SMOKE ENABLE", 7, 1.0},
        {66050, 7, "SMOKE ENABLE", 7, 0.0},
        {65700, 5, "GEAR HANDLE POSITION", 0, 1.0},
        {66079, 0, "GEAR HANDLE POSITION", 0, 0.0},
        {65584, 0, "KOHLSMAN SETTING HG", 1, 99000.0},
        {66059, 0, "LIGHT LANDING", 0, 1.0},
        {66240, 0, "LIGHT TAXI", 0, 1.0},
        {65752, 0, "BRAKE PARKING POSITION", 0, 1.0},
        {67361, 225000000, "COM ACTIVE FREQUENCY", 1, 225000000.0},
        {66466, 1, "COM RECIEVE ALL", 0, 1.0},
        {65709, 0x10810, "NAV ACTIVE FREQUENCY", 2, 108100000.0},
        {65709, 0x0810, "NAV ACTIVE FREQUENCY", 2, 108100000.0},
        {65709, 0x1A810, "NAV ACTIVE FREQUENCY", 2, 108100000.0},  // not BCD: unchanged
        {66443, 0x11802, "COM STANDBY FREQUENCY", 2, 118025000.0},
        {66443, 0x11800, "COM STANDBY FREQUENCY", 2, 118000000.0},
        {66443, 0x12115, "COM STANDBY FREQUENCY", 2, 121150000.0},
        {66443, 0x13637, "COM STANDBY FREQUENCY", 2, 136375000.0},
        {65715, 0x1200, "TRANSPONDER CODE", 0, 1200.0},
        {key_events::AXIS_ELEVATOR_SET, static_cast<std::uint32_t>(-16383), "ELEVATOR POSITION", 0, 1.0},
        {key_events::AXIS_THROTTLE1_SET, 16383, "GENERAL ENG THROTTLE LEVER POSITION", 1, 1.0},
        {key_events::AXIS_LEFT_BRAKE_SET, 0, "BRAKE LEFT POSITION", 0, 0.5},
    };
    for (const Effect& e : effects) {
        keys.Trigger(e.id, e.value);
        EXPECT_DOUBLE_EQ(vars.Get(e.variable, e.index), e.expected) << e.id << " " << e.value;
    }
}

TEST_F(KeyEventsTest, TwentyFiveKilohertzCompletionCanBeSwitchedOff) {
    // With completion on, 0x11802 reads as 118.02 MHz and becomes 118.025; switched off, the
    // digits stand as sent.
    keys.Options().com25kHzCompletion = false;
    keys.Trigger(66443, 0x11802);
    EXPECT_DOUBLE_EQ(vars.Get("COM STANDBY FREQUENCY", 2), 118020000.0);
}

TEST(KeyEventTable, NamesAndIds) {
    // The lower-case spelling finds the upper-case entry, so lookup by name ignores case.
    EXPECT_EQ(key_events::FindByName("axis_elevator_set")->id, key_events::AXIS_ELEVATOR_SET);
    EXPECT_STREQ(key_events::FindById(66523)->name, "FUEL_SELECTOR_2_SET");
    EXPECT_EQ(key_events::FindById(1), nullptr);
    EXPECT_EQ(key_events::FindByName("NO_SUCH_EVENT"), nullptr);
    for (const char* name : {"AXIS_ELEVATOR_SET", "AXIS_THROTTLE4_SET", "FLAPS_INCR", "SPOILERS_OFF",
                             "CENTER_AILER_RUDDER", "THROTTLE_CUT", "ALL_LIGHTS_TOGGLE", "AXIS_RIGHT_BRAKE_SET"})
        EXPECT_NE(key_events::FindByName(name), nullptr) << name;
}

// The radios' key events: COM 1 in hertz, receive-all, NAV 2 and COM 2
// standby in BCD of 10 kHz (with the leading 1 given or implied; COM
// standby's 25 kHz completion), the transponder's four octal digits in BCD.
// A value that is not BCD changes nothing.
TEST_F(KeyEventsTest, RadioEventsDecodeTheirFrequenciesAndCodes) {
    struct Case {
        std::uint32_t id, value;
        const char* variable;
        std::int32_t index;
        double expected;
    } cases[] = {
        {key_events::COM_RADIO_SET_HZ, 225000000, "COM ACTIVE FREQUENCY", 1, 225000000.0},
        {key_events::COM_RECEIVE_ALL_SET, 1, "COM RECIEVE ALL", 0, 1.0},
        {key_events::COM_RECEIVE_ALL_SET, 0, "COM RECIEVE ALL", 0, 0.0},
        {key_events::NAV2_RADIO_SET, 0x10810, "NAV ACTIVE FREQUENCY", 2, 108100000.0},
        {key_events::NAV2_RADIO_SET, 0x1030, "NAV ACTIVE FREQUENCY", 2, 110300000.0},
        {key_events::NAV2_RADIO_SET, 0x10A10, "NAV ACTIVE FREQUENCY", 2, 110300000.0},  // not BCD: kept
        {key_events::COM2_STBY_RADIO_SET, 0x11800, "COM STANDBY FREQUENCY", 2, 118000000.0},
        {key_events::COM2_STBY_RADIO_SET, 0x11802, "COM STANDBY FREQUENCY", 2, 118025000.0},
        {key_events::COM2_STBY_RADIO_SET, 0x12115, "COM STANDBY FREQUENCY", 2, 121150000.0},
        {key_events::XPNDR_SET, 0x1200, "TRANSPONDER CODE", 1, 1200.0},
        {key_events::XPNDR_SET, 0x7777, "TRANSPONDER CODE", 1, 7777.0},
        {key_events::XPNDR_SET, 0x1280, "TRANSPONDER CODE", 1, 7777.0},   // 8 is no octal digit: kept
        {key_events::XPNDR_SET, 0x12000, "TRANSPONDER CODE", 1, 7777.0},  // five digits: kept
    };
    for (const Case& c : cases) {
        keys.Trigger(c.id, c.value);
        EXPECT_EQ(vars.Get(c.variable, c.index), c.expected) << c.id << " " << std::hex << c.value;
    }
    // The last standby row left 121.15 MHz, so 118.02 can only come from the trigger below.
    keys.Options().com25kHzCompletion = false;
    keys.Trigger(key_events::COM2_STBY_RADIO_SET, 0x11802);
    EXPECT_EQ(vars.Get("COM STANDBY FREQUENCY", 2), 118020000.0);
}

}  // namespace
}  // namespace simhost
