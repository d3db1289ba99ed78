/*
 * Parses small TOML scenarios and checks on which frame a timeline hands out each action, and in
 * what sequence. Applied parses the text, builds a Timeline from the parsed entries and asks it
 * once per frame, with rising frame numbers, for what is due. Each action becomes a short string
 * through Label, prefixed with its frame, so a failed comparison shows both. The Scenario stays
 * alive in Applied while the labels are made, since Due yields pointers to actions.
 */
#include "host/scenario/timeline.h"

#include <gtest/gtest.h>

#include "host/scenario/parser.h"

namespace simhost::scenario {
namespace {

// Picks the text by visiting the variant in the action's body. There is no catch-all overload, so
// a new alternative stops this from compiling until it gets a label here. Types that give just a
// fixed word look the same to the test whatever they contain.
std::string Label(const Action& a) {
    struct {
        std::string operator()(const SetAction& x) { return "set " + x.var.name; }
        std::string operator()(const PinAction& x) { return "pin " + x.var.name; }
        std::string operator()(const UnpinAction& x) { return "unpin " + x.var.name; }
        std::string operator()(const ClickAction& x) { return "click " + std::to_string(x.customEvent); }
        std::string operator()(const KeyAction& x) { return "key " + std::to_string(x.id); }
        std::string operator()(const SimEventAction& x) { return "event " + x.name; }
        std::string operator()(const PauseAction&) { return "pause"; }
        std::string operator()(const MenuAction&) { return "menu"; }
        std::string operator()(const ClientDataAction&) { return "client_data"; }
        std::string operator()(const CameraAction&) { return "camera"; }
        std::string operator()(const ControllerAction&) { return "controller"; }
        std::string operator()(const KeyboardAction&) { return "keyboard"; }
        std::string operator()(const RestartAction&) { return "module"; }
        std::string operator()(const TrafficAddAction& x) {
            return "traffic_add " + std::to_string(x.object.id);
        }
        std::string operator()(const TrafficRemoveAction& x) {
            return "traffic_remove " + std::to_string(x.id);
        }
        std::string operator()(const SoundAction& x) { return x.on ? "sound on" : "sound off"; }
        std::string operator()(const WindowAction& x) { return "window " + std::to_string(x.inputs.size()); }
        std::string operator()(const TextureAction& x) { return "texture " + x.name + " " + x.image; }
        // Appends the inputs in their stored order, so a move followed by a click reads
        // "setup_panel move x,y click x,y" with the numbers filled in. A kind other than Move or
        // Drag reads as a click.
        std::string operator()(const SetupPanelAction& x) {
            std::string s = "setup_panel";
            for (const PanelMouseInput& i : x.inputs)
                s += std::string(i.kind == PanelMouseInput::Kind::Move    ? " move "
                                 : i.kind == PanelMouseInput::Kind::Drag ? " drag "
                                                                          : " click ") +
                     std::to_string(i.x) + "," + std::to_string(i.y);
            return s;
        }
    } label;
    return std::visit(label, a.body);
}

// "frame: action" for every action handed out over `frames` frames.
std::vector<std::string> Applied(const std::string& text, double rate, std::uint64_t frames) {
    Scenario s;
    std::string error;
    // A parse failure is reported with the parser's own message but does not return, so the
    // caller's comparison still runs.
    EXPECT_TRUE(ParseScenario(text, "t.toml", &s, &error)) << error;
    Timeline timeline(s.timeline);
    std::vector<std::string> out;
    for (std::uint64_t n = 0; n < frames; ++n)
        for (const Action* a : timeline.Due(n, rate)) out.push_back(std::to_string(n) + ": " + Label(*a));
    return out;
}

TEST(Timeline, AppliesActionsInTheirOrderAndEntriesByTimeThenFileOrder) {
    // An entry lands on the first frame n with n / rate at or after t. At 8 Hz, t = 0.1 is 0.8
    // frames and goes to 1, 0.125 is exactly 1, and 0.3 is 2.4 and goes to 3. At 4 Hz, 0.2 and
    // 0.15 are 0.8 and 0.6 frames, so both meet frame 1 and the smaller t leads. The 60 Hz case
    // guards against rounding, as 0.3 has no exact binary form.
    const struct {
        const char* name;
        const char* text;
        double rate;
        std::vector<std::string> applied;
    } cases[] = {
        {"one entry: the fixed order, whatever the file's",
         "[[at]]\nt = 0\nmodule = \"restart\"\nkeyboard = { key = \"A\" }\n"
         "controller = { button = 1 }\ncamera = { inside = true }\n"
         "client_data = { area = \"A\", bytes = [1] }\nmenu = \"M\"\npause = true\nevent = \"GEAR_UP\"\nkey "
         "= 2\n"
         "click = 1\nunpin = [\"L:U\"]\npin = { \"L:P\" = 1 }\nset = { \"L:S2\" = 1, \"L:S1\" = 2 }\n",
         1.0,
         {"0: set L:S2", "0: set L:S1", "0: pin L:P", "0: unpin L:U", "0: click 1", "0: key 2",
          "0: event GEAR_UP", "0: pause", "0: menu", "0: client_data", "0: camera", "0: controller",
          "0: keyboard", "0: module"}},
        {"same t in file order, an earlier t first",
         "[[at]]\nt = 2\nkey = 1\n[[at]]\nt = 1\nkey = 2\n[[at]]\nt = 2\nkey = 3\n",
         1.0,
         {"1: key 2", "2: key 1", "2: key 3"}},
        {"before the first frame at or after t",
         "[[at]]\nt = 0.1\nkey = 1\n[[at]]\nt = 0.125\nkey = 2\n[[at]]\nt = 0.3\nkey = 3\n",
         8.0,
         {"1: key 1", "1: key 2", "3: key 3"}},
        {"due together: by t, not by file",
         "[[at]]\nt = 0.2\nkey = 1\n[[at]]\nt = 0.15\nkey = 2\n",
         4.0,
         {"1: key 2", "1: key 1"}},
        {"t = 0.3 at 60 Hz meets frame 18 exactly", "[[at]]\nt = 0.3\nkey = 1\n", 60.0, {"18: key 1"}},
        {"past the run: never", "[[at]]\nt = 100\nkey = 1\n", 1.0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Twenty frames, 0 to 19, reach the latest expected action on frame 18 and stay far below
        // t = 100 at 1 Hz.
        EXPECT_EQ(Applied(c.text, c.rate, 20), c.applied);
    }
}

}  // namespace
}  // namespace simhost::scenario
