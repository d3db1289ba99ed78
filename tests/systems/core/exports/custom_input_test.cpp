// CustomInput over the bound commands' input state: controller buttons and
// hats with their modifiers, keys, toggling and following bindings, and the
// one-shot latches of the cockpit events.
#include <gtest/gtest.h>

#include "interface/sentinels.h"
#include "interface/sys_exports.h"
#include "systems/core/controls/input_commands.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/events/event_records.h"
#include "systems/core/exports/export_records.h"
#include "tests/systems/core/step_doubles.h"

namespace {

constexpr int kReadOnly = sentinel::kCustomInputReadOnly;

class BoundCommands : public testing::Test {
protected:
    void SetUp() override { step_doubles::Reset(); }

    static BindingFileRecord Button(std::int16_t button, std::uint8_t toggle = 0, std::int16_t second = 0) {
        BindingFileRecord r{};
        r.button = button;
        r.second = second;
        r.state = 255;
        r.toggle = toggle;
        return r;
    }
    static BindingFileRecord Hat(std::int16_t hat, std::uint32_t value) {
        BindingFileRecord r{};
        r.kind = 1;
        r.button = hat;
        r.hatValue = value;
        return r;
    }
    static void Bind(int command, const BindingFileRecord& r, std::uint16_t controller = 0) {
        g_input.bindings[command] = {controller, r};
    }
    static void Press(int button, bool down, int controller = 0) {
        g_input.joysticks[controller].state.rgbButtons[button - 1] = down ? 0x80 : 0x00;
    }
    static void MapKey(int command) { g_keyCommands.hasKey[command] = 1; }
    static void HoldKey(int command, bool held) { g_keyCommands.held[command] = held ? 1 : 0; }
    static double Read(int id) { return CustomInput(id, kReadOnly); }
};

TEST_F(BoundCommands, ASecondButtonTriggersToo) {
    Bind(12, Button(3));
    Bind(13, Button(4, 0, 5));
    Press(5, true);
    EXPECT_FALSE(IsInputCommandTriggered(12));
    EXPECT_TRUE(IsInputCommandTriggered(13));  // the second button
    Press(4, true);
    EXPECT_FALSE(IsInputCommandTriggered(13));  // still held: no new trigger
    Press(5, false);
    Press(4, false);
    EXPECT_FALSE(IsInputCommandTriggered(13));
    Press(3, true);
    EXPECT_TRUE(IsInputCommandTriggered(12));
    EXPECT_FALSE(IsInputCommandTriggered(12));
}

TEST_F(BoundCommands, ModifiersMustMatchTheBindingExactly) {
    BindingFileRecord r = Button(1);
    r.ctrl = 1;
    Bind(20, r);
    Press(1, true);
    EXPECT_FALSE(IsInputCommandTriggered(20));  // Ctrl not held
    g_input.ctrl = 1;
    g_input.shift = 1;
    EXPECT_FALSE(IsInputCommandTriggered(20));  // Shift held as well
    EXPECT_FALSE(IsInputCommandActive(20));
    g_input.shift = 0;
    EXPECT_TRUE(IsInputCommandActive(20));
    Press(1, false);
    EXPECT_FALSE(IsInputCommandTriggered(20));
    Press(1, true);
    EXPECT_TRUE(IsInputCommandTriggered(20));
}

TEST_F(BoundCommands, AHatTriggersAtItsBoundValue) {
    Bind(15, Hat(2, 9000));
    g_input.joysticks[0].state.rgdwPOV[1] = 0xFFFFFFFFu;
    EXPECT_FALSE(IsInputCommandTriggered(15));
    g_input.joysticks[0].state.rgdwPOV[1] = 9000;
    EXPECT_TRUE(IsInputCommandTriggered(15));
    EXPECT_TRUE(IsInputCommandActive(15));
    g_input.joysticks[0].state.rgdwPOV[1] = 18000;
    EXPECT_FALSE(IsInputCommandActive(15));
}

// A key triggers once per press; a binding of a controller the state cannot
// hold or a button it cannot have reads released.
TEST_F(BoundCommands, KeysTriggerOncePerPressAndBadBindingsReadReleased) {
    MapKey(11);
    HoldKey(11, true);
    EXPECT_TRUE(IsInputCommandTriggered(11));
    EXPECT_FALSE(IsInputCommandTriggered(11));
    EXPECT_TRUE(IsInputCommandActive(11));
    HoldKey(11, false);
    EXPECT_FALSE(IsInputCommandTriggered(11));
    Bind(12, Button(1), 40);
    Bind(13, Button(129));
    Bind(14, Hat(7, 0));
    EXPECT_FALSE(HasControllerBinding(12));
    EXPECT_FALSE(IsInputCommandActive(13));
    EXPECT_FALSE(IsInputCommandActive(14));
    EXPECT_FALSE(IsInputCommandTriggered(29));
    EXPECT_FALSE(IsInputCommandActive(-1));
}

// Id 0: command 3 wins over command 2; id 1: command 4 over command 5, and
// nothing while the flag of misc.kpdx is set.
TEST_F(BoundCommands, TheThreeWaySwitches) {
    HoldKey(2, true);
    EXPECT_EQ(Read(0), 1.0);
    HoldKey(3, true);
    EXPECT_EQ(Read(0), -1.0);
    HoldKey(2, false);
    EXPECT_EQ(Read(0), -1.0);
    HoldKey(3, false);
    EXPECT_EQ(Read(0), 0.0);

    HoldKey(5, true);
    EXPECT_EQ(Read(1), 1.0);
    HoldKey(4, true);
    EXPECT_EQ(Read(1), -1.0);
    g_customInput.miscFlag = 1;
    EXPECT_EQ(Read(1), 0.0);
}

// Key or toggling binding: each trigger flips the steering latch; a
// following binding reads the button as it stands; none reads 0.
TEST_F(BoundCommands, SteeringCommand) {
    EXPECT_EQ(Read(2), 0.0);
    MapKey(1);
    const std::pair<bool, double> key[] = {{true, 1.0}, {true, 1.0}, {false, 1.0}, {true, 0.0}, {false, 0.0}};
    for (const auto& [held, expected] : key) {
        HoldKey(1, held);
        EXPECT_EQ(Read(2), expected) << held;
    }

    step_doubles::Reset();
    Bind(1, Button(2, 1));
    const std::pair<bool, double> toggling[] = {{true, 1.0}, {true, 1.0}, {false, 1.0}, {true, 0.0}};
    for (const auto& [down, expected] : toggling) {
        Press(2, down);
        EXPECT_EQ(Read(2), expected) << down;
    }

    step_doubles::Reset();
    Bind(1, Button(2));
    const std::pair<bool, double> following[] = {{true, 1.0}, {true, 1.0}, {false, 0.0}, {true, 1.0}};
    for (const auto& [down, expected] : following) {
        Press(2, down);
        EXPECT_EQ(Read(2), expected) << down;
    }
}

// A three-position switch as two buttons: out (command 7) while the first
// is held, in (command 6) while the second is, centre once the held one is
// released; command 8 alternates out and in.
TEST_F(BoundCommands, SpeedBrakeSwitchAndToggle) {
    Bind(7, Button(1));
    Bind(6, Button(2));
    MapKey(8);
    struct Step {
        bool out, in, toggle;
        double expected;
    };
    const Step steps[] = {
        {false, false, false, 0.0}, {true, false, false, 1.0},   {true, false, false, 1.0},
        {false, false, false, 0.0}, {false, true, false, -1.0},  {false, true, false, -1.0},
        {false, false, false, 0.0}, {false, false, true, 1.0},   {false, false, false, 1.0},
        {false, false, true, -1.0}, {false, false, false, -1.0}, {false, false, true, 1.0},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        Press(1, s.out);
        Press(2, s.in);
        HoldKey(8, s.toggle);
        EXPECT_EQ(Read(4), s.expected) << "step " << i;
    }
}

// The switch acts only when both of its commands are bound.
TEST_F(BoundCommands, SpeedBrakeSwitchNeedsBothCommandsBound) {
    Bind(7, Button(1));
    Press(1, true);
    EXPECT_EQ(Read(4), 0.0);
    MapKey(6);
    EXPECT_EQ(Read(4), 1.0);
}

// A following binding of command 9 (10) sets engine flag 7 (8) to 0 while
// held and 1 once released; a toggling binding or a key leaves the flags
// to the cockpit events.
TEST_F(BoundCommands, EngineFlagsFollowTheirBindings) {
    g_customEventLatches.engineFlag7 = 1;
    Bind(9, Button(3));
    EXPECT_EQ(Read(7), 1.0);  // the input has not moved
    Press(3, true);
    EXPECT_EQ(Read(7), 0.0);
    EXPECT_EQ(Read(7), 0.0);
    Press(3, false);
    EXPECT_EQ(Read(7), 1.0);

    Bind(10, Button(4, 1));
    MapKey(10);
    g_customEventLatches.engineFlag8 = 1;
    Press(4, true);
    HoldKey(10, true);
    EXPECT_EQ(Read(8), 1.0);
    g_customEventLatches.engineFlag8 = 0;  // a cockpit click
    EXPECT_EQ(Read(8), 0.0);
}

TEST_F(BoundCommands, CockpitLatchesReadOnce) {
    CustomEventLatches& l = g_customEventLatches;
    l.latch5 = 1;
    l.latch6 = 2;  // not a press: stays
    l.latch9 = 1;
    l.latch10 = 3;
    l.latch11 = 1;
    EXPECT_EQ(Read(5), 1.0);
    EXPECT_EQ(Read(5), 0.0);
    EXPECT_EQ(Read(6), 0.0);
    EXPECT_EQ(l.latch6, 2);
    EXPECT_EQ(Read(9), 1.0);
    EXPECT_EQ(Read(9), 0.0);
    EXPECT_EQ(Read(10), 3.0);
    EXPECT_EQ(Read(10), 0.0);
    EXPECT_EQ(CustomInput(11, 5), 1.0);
    EXPECT_EQ(Read(11), 0.0);
}

}  // namespace
