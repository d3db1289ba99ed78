// Input events: the Tab gate, input texts, groups and values.
#include "server_fixture.h"

namespace simhost::testing {
namespace {

using simconnect::GROUP_PRIORITY_HIGHEST_MASKABLE;

// Feeds key presses to the server and checks which are captured, which events the client gets and
// which keys reach the world. A mapping ties an input text to a down and an up event in an input
// group; KeyInput tells at once whether the key was captured, while the events wait for the next
// Dispatch. DeclareTabGate must run before any key in the gate test, because it also installs the
// client's handler that switches an input group from inside that Dispatch.
class InputEventTest : public ServerTest {
protected:
    // The keyboard declarations of the systems module, cut to "Tab" and "A",
    // and its rule: an event of group 1 turns input group 1 on for 1001
    // (Tab down) and off for any other.
    void DeclareTabGate() {
        // Each row holds a key's down event, its up event and the notification group both belong
        // to. Notification groups are numbered 1 and 2 here, the input groups below 0 and 1.
        for (auto [down, up, group] : {std::tuple{1001u, 1101u, 1u}, std::tuple{1014u, 1114u, 2u}}) {
            for (std::uint32_t id : {down, up}) {
                ASSERT_EQ(server.MapClientEventToSimEvent(sys, id, ""), kOk);
                ASSERT_EQ(server.AddClientEventToNotificationGroup(sys, group, id, true), kOk);
            }
            ASSERT_EQ(server.SetNotificationGroupPriority(sys, group, GROUP_PRIORITY_HIGHEST_MASKABLE), kOk);
        }
        // Event 1001 is sent on press and 1101 on release. The final true makes the mapping
        // maskable, which lets a match keep the key from the world.
        ASSERT_EQ(server.MapInputEventToClientEvent(sys, 0, "Tab", 1001, 0, 1101, 0, true), kOk);
        ASSERT_EQ(server.MapInputEventToClientEvent(sys, 1, "A", 1014, 0, 1114, 0, true), kOk);
        ASSERT_EQ(server.SetInputGroupState(sys, 0, 1), kOk);
        // "A" starts switched off; only the handler below turns its group on.
        ASSERT_EQ(server.SetInputGroupState(sys, 1, 0), kOk);
        for (std::uint32_t g : {0u, 1u})
            ASSERT_EQ(server.SetInputGroupPriority(sys, g, GROUP_PRIORITY_HIGHEST_MASKABLE), kOk);
        client.onMessage = [this](const simconnect::Recv& m) {
            // The cast below is valid only for event messages, so other kinds must leave here
            // first.
            if (m.id != simconnect::RECV_ID_EVENT) return;
            const auto& e = static_cast<const simconnect::RecvEvent&>(m);
            // This is notification group 1, the Tab events, whereas the call below switches input
            // group 1, the one holding "A".
            if (e.groupId == 1) {
                EXPECT_EQ(server.SetInputGroupState(sys, 1, e.eventId == 1001 ? 1 : 0), kOk);
            }
        };
    }
};

TEST_F(InputEventTest, TabGatesTheOtherKeys) {
    DeclareTabGate();
    using Keys = std::vector<std::pair<std::string, bool>>;
    struct Step {
        const char* key;
        bool down;
        bool captured;
        std::vector<std::uint32_t> events;  // delivered at the Dispatch after the key
    };
    // The same key "A" passes through at first, is captured between Tab down and Tab up, and
    // passes again afterwards. Event 1001 opens the gate and 1101 closes it.
    const std::vector<Step> steps = {
        {"A", true, false, {}},    {"A", false, false, {}},    {"Tab", true, true, {1001}},
        {"A", true, true, {1014}}, {"A", false, true, {1114}}, {"Tab", false, true, {1101}},
        {"A", true, false, {}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(server.KeyInput(steps[i].key, steps[i].down), steps[i].captured) << "step " << i;
        // A Dispatch is needed after every key: the handler runs in it, so without one the gate
        // would not yet have moved when the next key arrives.
        server.Dispatch(true);
        EXPECT_EQ(client.TakeEvents(), steps[i].events) << "step " << i;
    }
    // Only the three presses that were not captured are here; Tab and the gated "A" are absent.
    EXPECT_EQ(world.keys, (Keys{{"A", true}, {"A", false}, {"A", true}}));
    EXPECT_FALSE(server.InputGroupOn("ZT_ZR5B_SYS", 1));
    EXPECT_TRUE(server.InputGroupOn("ZT_ZR5B_SYS", 0));
}

TEST_F(InputEventTest, TextsMatchInCanonicalForm) {
    struct Case {
        const char* mapped;
        const char* pressed;
        bool matches;
    };
    // Letter case, the order of modifiers and a leading zero in a button number make no
    // difference, but the set of modifiers must be equal: "A" does not answer to "Shift+A", nor
    // the reverse. The joystick number counts too.
    const std::vector<Case> cases = {
        {"Tab", "TAB", true},
        {"Shift+A", "shift+a", true},
        {"Shift+A", "A", false},
        {"A", "Shift+A", false},
        {"Ctrl+Shift+F1", "Shift+Ctrl+f1", true},
        {"Ctrl+Shift+F1", "Ctrl+F1", false},
        {"VK_ADD", "vk_add", true},
        {"vk_numpad3", "VK_NUMPAD3", true},
        {"Num_Del", "NUM_DEL", true},
        {"Backspace", "backspace", true},
        {"Enter", "Space", false},
        {"joystick:0:button:5", "Joystick:0:Button:05", true},
        {"joystick:0:button:5", "joystick:1:button:5", false},
        {"joystick:1:POV", "JOYSTICK:1:pov", true},
        {"joystick:0:RzAxis", "joystick:0:rzaxis", true},
        {"Alt+joystick:0:button:2", "alt+joystick:0:button:2", true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto group = static_cast<std::uint32_t>(10 + i);
        ASSERT_EQ(server.MapInputEventToClientEvent(sys, group, cases[i].mapped, 2000, 0, 2001, 0, true), kOk)
            << cases[i].mapped;
        EXPECT_EQ(server.KeyInput(cases[i].pressed, true), cases[i].matches) << cases[i].mapped;
        // The group is switched off again, or a mapping from an earlier case would capture a later
        // key. The fourth case presses "Shift+A" expecting no match, though the second and third
        // mapped it.
        ASSERT_EQ(server.SetInputGroupState(sys, group, 0), kOk);
    }
}

TEST_F(InputEventTest, BadTextsAreRefused) {
    // The list covers an empty text, a missing key or modifier, an unknown modifier, function keys
    // out of range, a modifier alone, two letters at once and incomplete or unknown joystick
    // parts.
    for (const char* text : {"", "Ctrl+", "+A", "Hyper+A", "F25", "F0", "NotAKey", "Shift",
                             "joystick:x:button:1", "joystick:0:button", "joystick:0:WAxis", "AB"}) {
        EXPECT_EQ(server.MapInputEventToClientEvent(sys, 3, text, 1, 0, 2, 0, true), kFail) << text;
    }
    EXPECT_EQ(server.MapInputEventToClientEvent(sys, 3, nullptr, 1, 0, 2, 0, true), kFail);
    EXPECT_FALSE(server.InputGroupOn("ZT_ZR5B_SYS", 3));  // nothing was made
    EXPECT_FALSE(server.KeyInput("NotAKey", true));
    // A text that cannot be parsed is not captured, but the key is still passed to the world.
    EXPECT_EQ(world.keys.size(), 1u);
}

TEST_F(InputEventTest, EventsCarryTheirValuesAndGroups) {
    ASSERT_EQ(server.AddClientEventToNotificationGroup(sys, 3, 3005, true), kOk);
    // 11 is the value sent on press and 22 on release. The final false makes the mapping not
    // maskable.
    ASSERT_EQ(server.MapInputEventToClientEvent(sys, 2, "Shift+G", 3005, 11, 3505, 22, false), kOk);
    EXPECT_TRUE(server.InputGroupOn("ZT_ZR5B_SYS", 2));  // a new group is on
    EXPECT_FALSE(server.KeyInput("G+Shift", true));      // not a valid text: reaches the world
    EXPECT_FALSE(server.KeyInput("Shift+G", true));      // not maskable: delivered and reaches the world
    EXPECT_FALSE(server.KeyInput("Shift+G", false));
    server.Dispatch(true);
    auto got = client.Take();
    ASSERT_EQ(got.size(), 2u);
    auto down = got[0].As<simconnect::RecvEvent>();
    auto up = got[1].As<simconnect::RecvEvent>();
    EXPECT_EQ(down.groupId, 3u);
    EXPECT_EQ(down.eventId, 3005u);
    EXPECT_EQ(down.data, 11u);
    EXPECT_EQ(up.groupId, simconnect::UNKNOWN_GROUP);  // 3505 is in no notification group
    EXPECT_EQ(up.eventId, 3505u);
    EXPECT_EQ(up.data, 22u);
    // One key with a bad text plus the press and release that were also delivered as events.
    EXPECT_EQ(world.keys.size(), 3u);
    // The states used elsewhere are 0 and 1; a 2 is refused.
    EXPECT_EQ(server.SetInputGroupState(sys, 2, 2), kFail);
}

}  // namespace
}  // namespace simhost::testing
