// The key-event hook in the host: the simulator's gear and altimeter keys,
// applied by the simulator first, are mirrored into the cockpit's levers
// and altimeters with the levers' clicks; the cockpit's own gear handles
// reach them through the same keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/systems/cockpit/seat/seat_host.h"
#include "tests/systems/core/systems_host.h"

namespace {

class KeyEventHookTest : public systems_test::SystemsTest {
protected:
    void SetUp() override {
        simhost::HostConfig c = systems_test::StubConfig(dir_.Path());
        c.environment.seaLevelPressureHpa = 1020.0;
        Start(std::move(c));
        host().Frame();
    }
    // The clicks that a key event sounds, in slot order.
    std::vector<int> Key(std::uint32_t id, std::uint32_t value = 0) {
        return seat_test::ClicksDuring(host(), [&] { host().KeyEvent(id, value); });
    }
    double GearHandle() {
        double v = -1.0;
        EXPECT_TRUE(host().Read("A:GEAR HANDLE POSITION, bool", &v));
        return v;
    }
};

TEST_F(KeyEventHookTest, TheGearKeysSetTheGearLeverWithItsClick) {
    struct Case {
        std::uint32_t key;
        std::uint32_t value;
        double lever;
        std::vector<int> clicks;
    };
    ASSERT_EQ(GearHandle(), 1.0);  // on the ground, gear down
    const Case cases[] = {
        {65570, 0, 0.0, {57}},  // the toggle: the lever follows the simulator's handle
        {65570, 0, 1.0, {56}},
        {65700, 0, 0.0, {57}},  // the set key: its value
        {65700, 1, 1.0, {56}},
        {66079, 0, 0.0, {57}},  // up
        {66080, 0, 1.0, {56}},  // down
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Key(c.key, c.value), c.clicks) << c.key << " " << c.value;
        EXPECT_EQ(L("GEAR_LEVER"), c.lever) << c.key << " " << c.value;
        EXPECT_EQ(GearHandle(), c.lever) << c.key << " " << c.value;
    }
}

TEST_F(KeyEventHookTest, TheCockpitsGearLeverWorksThroughTheSimulatorsToggle) {
    host().Click(0x1106b, false);
    host().Frame();
    EXPECT_EQ(systems_test::KeyEventValues(host(), 65570), std::vector<std::int64_t>{0});
    EXPECT_EQ(GearHandle(), 0.0);
    EXPECT_EQ(L("GEAR_LEVER"), 0.0);
}

TEST_F(KeyEventHookTest, TheEmergencyGearKeysToggleTheEmergencyHandle) {
    EXPECT_EQ(Key(65852), std::vector<int>{49});
    EXPECT_EQ(L("LG_EMERG"), 1.0);
    EXPECT_EQ(Key(66726), std::vector<int>{50});
    EXPECT_EQ(L("LG_EMERG"), 0.0);
    // The cockpit's emergency handle sends the simulator's event, and the hook toggles it.
    host().Click(0x11057, false);
    host().Frame();
    EXPECT_EQ(systems_test::KeyEventValues(host(), 66726), (std::vector<std::int64_t>{0, 0}));
    EXPECT_EQ(L("LG_EMERG"), 1.0);
}

// The simulator sets its altimeter to the local sea-level pressure, 1020 hPa
// or 30.1206 inHg; both altimeters take it in hundredths.
TEST_F(KeyEventHookTest, TheBarometricKeySetsBothAltimeters) {
    EXPECT_EQ(Key(65584), std::vector<int>{});
    EXPECT_EQ(L("ALT_BARO"), 3012 * 0.01);
    EXPECT_EQ(L("ALT_BARO_R"), 3012 * 0.01);
}

}  // namespace

// The course and heading-bug keys turn both seats' HSIs, wrapping at 360 to
// 0 (the knobs show 1 to 360); each knob click after them shows where the
// key left its seat's dial.
TEST_F(KeyEventHookTest, TheCourseAndHeadingKeysTurnBothHsis) {
    const auto click = [&](std::uint32_t event) {
        host().Click(event, false);
        host().Frame();
    };
    click(0x1107E);             // front course down: 359
    click(0x110F5);             // rear course down: 359
    host().KeyEvent(65663, 0);  // course up: both 0
    click(0x1107F);
    click(0x110F6);
    EXPECT_EQ(L("HSI_CRS"), 1.0);
    EXPECT_EQ(L("HSI_CRS_R"), 1.0);
    host().KeyEvent(65662, 0);  // course down: both 0, then 359
    host().KeyEvent(65662, 0);
    click(0x1107F);
    EXPECT_EQ(L("HSI_CRS"), 360.0);

    host().KeyEvent(65880, 0);  // heading bug down: both 359
    click(0x11081);             // front heading up: 360
    host().KeyEvent(65879, 0);  // up: front 1, rear 0
    click(0x110F8);             // rear heading up: 1
    EXPECT_EQ(L("HSI_HDG"), 360.0);
    EXPECT_EQ(L("HSI_HDG_R"), 1.0);
    click(0x11080);  // front heading down from 1: 360
    EXPECT_EQ(L("HSI_HDG"), 360.0);
}
