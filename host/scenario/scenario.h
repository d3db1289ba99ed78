// A scenario as read from its TOML file: the host's configuration, the
// run's length and rate, what to record, the timeline of actions and the
// expectations. Lines are the file's (1-based), for messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "simhost/host.h"

namespace simhost::scenario {

// The frame rates the host flies (its world steps 1/rate), and the longest
// run it takes on.
inline constexpr double kMinRate = 1.0;
inline constexpr double kMaxRate = 10000.0;
inline constexpr double kMaxFrames = 1e9;

struct RunSettings {
    double duration = 60.0;  // simulated seconds
    double rate = 60.0;      // frames per simulated second
};

// A variable named in the scenario, with the line that names it.
struct VariableRef {
    std::string name;
    int line = 0;
};

struct RecordSettings {
    double every = 0.0;  // seconds between trace rows; 0: every frame
    bool allWrites = false;  // every SimConnect write in events.jsonl, not only the changes
    std::vector<VariableRef> vars;
};

// ---- timeline actions, one struct per action key ----
struct SetAction {
    VariableRef var;
    double value = 0.0;
};
struct PinAction {
    VariableRef var;
    double value = 0.0;
};
struct UnpinAction {
    VariableRef var;
};
struct ClickAction {
    std::uint32_t customEvent = 0;
    bool release = false;
};
struct KeyAction {
    std::uint32_t id = 0;
    std::uint32_t value = 0;
};
struct SimEventAction {
    std::string name;
    std::uint32_t value = 0;
};
struct PauseAction {
    bool paused = false;
};
struct MenuAction {
    std::string text;
};
struct ClientDataAction {
    std::string area;
    std::uint32_t offset = 0;
    std::vector<std::uint8_t> bytes;
};
struct CameraAction {
    CameraInput camera;
};
struct ControllerAction {
    ControllerInput input;
};
struct KeyboardAction {
    KeyboardInput input;
};
struct RestartAction {};
struct TrafficAddAction {
    TrafficObject object;
};
struct TrafficRemoveAction {
    std::uint32_t id = 0;
};
struct SoundAction {
    bool on = true;
};
struct WindowAction {
    std::vector<WindowInput> inputs;  // in order
};
struct SetupPanelAction {
    std::vector<PanelMouseInput> inputs;  // in order
};
struct TextureAction {
    std::string name = "WARNLIGHTS";  // a plug-in texture
    std::string image;                // the file in DIR
};

// The alternatives in the order actions of one [[at]] entry are applied.
using ActionBody =
    std::variant<SetAction, PinAction, UnpinAction, ClickAction, KeyAction, SimEventAction, PauseAction,
                 MenuAction, ClientDataAction, CameraAction, ControllerAction, KeyboardAction, RestartAction,
                 TrafficAddAction, TrafficRemoveAction, SoundAction, WindowAction, TextureAction,
                 SetupPanelAction>;

struct Action {
    ActionBody body;
    int line = 0;
};

// One [[at]] entry; its actions are already in the order of application.
struct TimelineEntry {
    double t = 0.0;
    int line = 0;
    std::vector<Action> actions;
};

// ---- expectations ----
struct VariableExpectation {
    VariableRef var;
    std::optional<double> value;
    double tolerance = 1e-9;
    std::optional<double> min;
    std::optional<double> max;
};

using EventFieldValue = std::variant<bool, std::int64_t, double, std::string>;

struct EventExpectation {
    std::string kind;
    std::vector<std::pair<std::string, EventFieldValue>> fields;  // in file order
    std::optional<std::int64_t> count;                            // exact count; none: at least one
};

struct Expectation {
    std::optional<double> t;     // none: "end"; for a window its end
    std::optional<double> from;  // a window's start: the check holds on every frame from `from` to `t`
    int line = 0;
    std::variant<VariableExpectation, EventExpectation> check;
};

struct Scenario {
    std::string file;  // as given, for messages
    HostConfig host;   // outDir and moduleDir are the caller's
    RunSettings run;
    RecordSettings record;
    std::vector<TimelineEntry> timeline;  // in file order
    std::vector<Expectation> expectations;
};

}  // namespace simhost::scenario
