// [[at]]: one entry of the timeline, its actions in the order they apply.
#include <array>
#include <cstring>

#include "host/scenario/parse_sections.h"
#include "host/world/keyevents/key_event_table.h"

namespace simhost::scenario {
namespace {

// Turns one [[at]] table into a TimelineEntry: a time and a list of actions. ParseAt asks for the
// keys in a fixed sequence, and that sequence, not the order in the file, decides the order of the
// actions: set, pin and unpin come first, setup_panel last. Simple keys become actions on the
// spot, while inner tables go to a reader of their own through ParseInline or a similar wrapper.
// Each action keeps a line of the scenario for later messages. A new kind of action must be placed
// with its turn in mind.
template <typename ActionT>
void ParseWrites(TableReader& at, std::string_view key, std::vector<Action>& out) {
    const toml::node* node = at.Take(key);
    // A missing key is no error: the entry just gets no action from it.
    if (!node) return;
    const std::string what = at.Name() + " " + std::string(key);
    TableReader table(TableOf(*node, what), what);
    for (const auto& [k, v] : table.Entries()) {
        VariableRef var = VariableName(std::string(k->str()), LineOf(*k), "ALB", what);
        const double value = AnyNumberOf(*v, what + " \"" + var.name + "\"");
        // The line is that of the variable's own key, so a later message can point at one
        // assignment among many.
        out.push_back({ActionT{var, value}, var.line});
    }
}

// Takes an array of names, since there is no value to give. An empty array adds nothing, and
// ParseAt then refuses the entry if it has no other action.
void ParseUnpin(TableReader& at, std::vector<Action>& out) {
    const toml::node* node = at.Take("unpin");
    if (!node) return;
    const std::string what = at.Name() + " unpin";
    for (const auto& v : ArrayOf(*node, what)) {
        VariableRef var = VariableName(StringOf(v, what), LineOf(v), "ALB", what);
        out.push_back({UnpinAction{var}, var.line});
    }
}

std::array<double, 3> Triple(const toml::node& node, const std::string& what) {
    const auto& a = ArrayOf(node, what);
    // The length has to be checked first, because get() returns null for an index past the end and
    // the results are dereferenced.
    if (a.size() != 3) throw ScenarioError{LineOf(node), what + ": expected 3 numbers"};
    return {NumberOf(*a.get(0), what), NumberOf(*a.get(1), what), NumberOf(*a.get(2), what)};
}

std::vector<std::uint8_t> ClientDataBytes(TableReader& table) {
    const toml::node* f64 = table.Take("f64");
    const toml::node* bytes = table.Take("bytes");
    auto hex = table.String("hex");
    // Exactly one source must be given. The last branch below depends on this: without f64 and
    // bytes, hex is known to be set.
    if ((f64 ? 1 : 0) + (bytes ? 1 : 0) + (hex ? 1 : 0) != 1)
        throw ScenarioError{table.Line(), table.Name() + ": give exactly one of f64, bytes, hex"};
    std::vector<std::uint8_t> out;
    if (f64) {
        // Little-endian doubles, as an outside tool on the simulator's machine writes them.
        for (const auto& v : ArrayOf(*f64, table.Name() + " f64")) {
            const double d = AnyNumberOf(v, table.Name() + " f64");
            std::uint8_t raw[sizeof d];
            std::memcpy(raw, &d, sizeof d);
            // Each number adds eight bytes with no gap between them, so f64 = [1.0, 2.0] makes 16
            // bytes, the second number starting at byte 8.
            out.insert(out.end(), raw, raw + sizeof d);
        }
    } else if (bytes) {
        // The range 0 .. 255 makes the cast to a byte keep the value; 256 is an error and does not
        // wrap to 0.
        for (const auto& v : ArrayOf(*bytes, table.Name() + " bytes"))
            out.push_back(static_cast<std::uint8_t>(IntegerOf(v, table.Name() + " bytes", 0, 255)));
    } else if (!ParseHex(*hex, &out)) {
        table.Fail("hex", "malformed hex bytes");
    }
    // Catches f64 = [], bytes = [] and hex = "", which all get through their own branch without an
    // error.
    if (out.empty()) throw ScenarioError{table.Line(), table.Name() + ": no bytes to write"};
    return out;
}

ClientDataAction ParseClientData(TableReader& table) {
    ClientDataAction a;
    auto area = table.String("area");
    if (!area || area->empty()) table.Fail("area", "missing");
    a.area = *area;
    // Without an offset the write starts at 0.
    a.offset = static_cast<std::uint32_t>(table.Integer("offset", 0, UINT32_MAX).value_or(0));
    a.bytes = ClientDataBytes(table);
    // Has to follow ClientDataBytes, which takes f64, bytes and hex from this same table.
    table.Finish();
    return a;
}

// Each key is optional and stays unset when missing, so the action can tell "not given" from a
// zero offset or inside = false. A table without keys is accepted too.
CameraAction ParseCamera(TableReader& table) {
    CameraAction a;
    a.camera.title = table.String("title");
    a.camera.name = table.String("name");
    if (const auto* n = table.Take("offset")) a.camera.offsetM = Triple(*n, table.Name() + " offset");
    if (const auto* n = table.Take("rotation")) a.camera.rotationDeg = Triple(*n, table.Name() + " rotation");
    a.camera.inside = table.Bool("inside");
    table.Finish();
    return a;
}

ControllerAction ParseController(TableReader& table) {
    static const char* const kAxes[] = {"X", "Y", "Z", "RX", "RY", "RZ", "SLIDER0", "SLIDER1"};
    ControllerAction a;
    // A scenario that names no device means device 1, the lowest number allowed.
    a.input.device = static_cast<int>(table.Integer("device", 1, INT32_MAX).value_or(1));
    auto button = table.Integer("button", 1, 128);  // counted from 1, as the binding files count them
    auto axis = table.String("axis");
    auto hat = table.Integer("hat", 1, 4);
    auto down = table.Bool("down");
    auto value = table.Integer("value", INT32_MIN, UINT32_MAX);  // a hat's centre is 0xFFFFFFFF (or -1)
    table.Finish();
    if ((button ? 1 : 0) + (axis ? 1 : 0) + (hat ? 1 : 0) != 1)
        throw ScenarioError{table.Line(), table.Name() + ": give exactly one of button, axis, hat"};
    if (button) {
        if (value) table.Fail("value", "a button takes down = true|false");
        a.input.button = static_cast<int>(*button);
        // button = 3 alone is a press; letting go needs down = false.
        a.input.down = down.value_or(true);
        return a;
    }
    if (down) table.Fail("down", "only a button goes down");
    // Buttons have returned by now, so what is left is an axis or a hat, and neither has a default
    // position.
    if (!value) table.Fail("value", axis ? "an axis needs its value" : "a hat needs its position");
    // The range read above reaches up to UINT32_MAX for the sake of hats, so an axis needs its own
    // upper limit.
    if (axis && *value > INT32_MAX) table.Fail("value", "an axis value is a 32-bit signed number");
    // Going through the unsigned type folds both spellings of a hat's centre into one: 4294967295
    // and -1 each become 0xFFFFFFFF and then -1. Negative axis values come through unchanged.
    a.input.value = static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
    if (hat) {
        a.input.hat = static_cast<int>(*hat);
        return a;
    }
    bool known = false;
    // The comparison is exact, so "x" in lower case is refused.
    for (const char* name : kAxes) known = known || *axis == name;
    if (!known) table.Fail("axis", "'" + *axis + "' is none of X, Y, Z, RX, RY, RZ, SLIDER0, SLIDER1");
    a.input.axis = *axis;
    return a;
}

KeyboardAction ParseKeyboard(TableReader& table) {
    KeyboardAction a;
    auto key = table.String("key");
    // Only a missing or empty key is caught here; whether the name stands for a real key is not
    // checked at this point.
    if (!key || key->empty()) table.Fail("key", "missing");
    a.input.key = *key;
    // Without down the input is a press, and the three modifiers count as not held.
    a.input.down = table.Bool("down").value_or(true);
    a.input.ctrl = table.Bool("ctrl").value_or(false);
    a.input.alt = table.Bool("alt").value_or(false);
    a.input.shift = table.Bool("shift").value_or(false);
    table.Finish();
    return a;
}

// The TOML type alone decides how a control is found: "12" is a text, 12 an id and [12, 40] a
// point. A float such as 12.0 is none of these and is refused.
ControlTarget Target(const toml::node& node, const std::string& what) {
    ControlTarget target;
    if (node.is_string()) {
        target.where = StringOf(node, what);
        if (std::get<std::string>(target.where).empty())
            throw ScenarioError{LineOf(node), what + ": an empty text"};
    } else if (node.is_integer()) {
        // An id has to fit in 16 bits without a sign, so -1 and 65536 are errors.
        target.where = static_cast<std::int32_t>(IntegerOf(node, what, 0, 65535));
    } else if (node.is_array()) {
        const auto& a = ArrayOf(node, what);
        if (a.size() != 2) throw ScenarioError{LineOf(node), what + ": a point is [x, y]"};
        target.where = std::array<std::int32_t, 2>{
            static_cast<std::int32_t>(IntegerOf(*a.get(0), what, INT32_MIN, INT32_MAX)),
            static_cast<std::int32_t>(IntegerOf(*a.get(1), what, INT32_MIN, INT32_MAX))};
    } else {
        throw ScenarioError{LineOf(node), what + ": a control's text, its id or a point [x, y]"};
    }
    return target;
}

bool IsPngFile(const std::string& file) {
    // Five characters leave at least one in front of ".png". The size test must stand before
    // compare, because for a shorter text size() - 4 would wrap round and compare would throw. The
    // ending is matched in lower case only.
    return IsSafeRelativePath(file) && file.size() >= 5 && file.compare(file.size() - 4, 4, ".png") == 0;
}

// One input of "window": exactly one of click, text (with into), trackbar, close, image.
WindowInput ParseWindowInput(TableReader& table) {
    WindowInput input;
    const toml::node* click = table.Take("click");
    auto text = table.String("text");
    const toml::node* into = table.Take("into");
    auto trackbar = table.Integer("trackbar", INT32_MIN, INT32_MAX);
    auto close = table.Bool("close");
    auto image = table.String("image");
    auto nth = table.Integer("nth", 1, 1000000);
    table.Finish();
    // close counts as soon as it is given, even as false, so close = false gets past this and is
    // met with its own message further down.
    if ((click ? 1 : 0) + (text ? 1 : 0) + (trackbar ? 1 : 0) + (close ? 1 : 0) + (image ? 1 : 0) != 1)
        throw ScenarioError{table.Line(),
                            table.Name() + ": give exactly one of click, text, trackbar, close, image"};
    if (into && !text) table.Fail("into", "belongs to a text");
    if (text && !into) table.Fail("text", "needs the edit it goes into: into = ...");
    // At most one of the two can be set here: into needs a text, and a text excludes a click. The
    // other inputs have no target.
    const toml::node* target = click != nullptr ? click : into;
    if (target != nullptr) input.target = Target(*target, table.Name() + (click ? " click" : " into"));
    if (nth) {
        // Choosing the nth control makes sense only where several may share a text, so nth is
        // refused for an id, a point and inputs without a target. The null test comes first
        // because target.where is filled in only when there is a target.
        if (target == nullptr || !std::holds_alternative<std::string>(input.target.where))
            table.Fail("nth", "counts controls of one text");
        input.target.nth = static_cast<int>(*nth);
    }
    if (click) input.kind = WindowInput::Kind::Click;
    if (text) {
        input.kind = WindowInput::Kind::Text;
        input.text = *text;
    }
    if (trackbar) {
        input.kind = WindowInput::Kind::Trackbar;
        input.position = static_cast<std::int32_t>(*trackbar);
    }
    if (close) {
        if (!*close) table.Fail("close", "only close = true closes the window");
        input.kind = WindowInput::Kind::Close;
    }
    if (image) {
        if (!IsPngFile(*image))
            table.Fail("image", "a relative path of plain components that ends in \".png\"");
        input.kind = WindowInput::Kind::Image;
        // The text field does double duty: for an Image it holds the file path, for a Text the
        // words to enter.
        input.text = *image;
    }
    return input;
}

// A plug-in texture drawn into DIR: image (required) and name.
TextureAction ParseTexture(TableReader& table) {
    TextureAction a;
    auto image = table.String("image");
    if (auto name = table.String("name")) a.name = *name;
    table.Finish();
    // A missing image and an unsuitable one get the same message, and the dereference below needs
    // both ruled out.
    if (!image || !IsPngFile(*image))
        table.Fail("image", "a relative path of plain components that ends in \".png\"");
    a.image = *image;
    return a;
}

// Accepts one table or an array of them. An array becomes a single action whose inputs keep their
// written order, so [{click = "A"}, {close = true}] is one action with two inputs.
WindowAction ParseWindow(const toml::node& node, const std::string& what) {
    WindowAction a;
    if (node.is_array()) {
        for (const auto& item : ArrayOf(node, what)) {
            TableReader table(TableOf(item, what), what);
            a.inputs.push_back(ParseWindowInput(table));
        }
        // An empty array would otherwise make an action that does nothing.
        if (a.inputs.empty()) throw ScenarioError{LineOf(node), what + ": no input"};
        return a;
    }
    TableReader table(TableOf(node, what), what);
    a.inputs.push_back(ParseWindowInput(table));
    return a;
}

// One mouse event on the set-up panel: exactly one of move, click, drag, each [x, y] in the image's pixels.
PanelMouseInput ParsePanelInput(TableReader& table) {
    PanelMouseInput input;
    int given = 0;
    for (auto [key, kind] : {std::pair{"move", PanelMouseInput::Kind::Move},
                             std::pair{"click", PanelMouseInput::Kind::Click},
                             std::pair{"drag", PanelMouseInput::Kind::Drag}}) {
        // The loop goes through all three keys even after a hit, so that each is taken before
        // Finish and given counts them all.
        const toml::node* node = table.Take(key);
        if (node == nullptr) continue;
        ++given;
        const std::string what = table.Name() + " " + key;
        const auto& point = ArrayOf(*node, what);
        if (point.size() != 2) throw ScenarioError{LineOf(*node), what + ": expected [x, y]"};
        input.kind = kind;
        // Negative coordinates pass, and the limits keep the value well inside 32 bits for the
        // cast.
        input.x = static_cast<std::int32_t>(IntegerOf(*point.get(0), what, -100000, 100000));
        input.y = static_cast<std::int32_t>(IntegerOf(*point.get(1), what, -100000, 100000));
    }
    table.Finish();
    // With two keys given, the later one has overwritten the input by now, but the count of 2
    // throws before it can be returned.
    if (given != 1) throw ScenarioError{table.Line(), table.Name() + ": give exactly one of move, click, drag"};
    return input;
}

// The same two forms as for a window: one table, or an array that becomes one action with its
// inputs in order.
SetupPanelAction ParseSetupPanel(const toml::node& node, const std::string& what) {
    SetupPanelAction a;
    if (node.is_array()) {
        for (const auto& item : ArrayOf(node, what)) {
            TableReader table(TableOf(item, what), what);
            a.inputs.push_back(ParsePanelInput(table));
        }
        if (a.inputs.empty()) throw ScenarioError{LineOf(node), what + ": no input"};
        return a;
    }
    TableReader table(TableOf(node, what), what);
    a.inputs.push_back(ParsePanelInput(table));
    return a;
}

template <typename ActionT, typename Reader>
void ParseInline(TableReader& at, std::string_view key, std::vector<Action>& out, Reader reader) {
    // The reader gets the inner table and must call Finish on it itself, as each reader passed in
    // below does; nothing here does it afterwards. The action gets the line of its key in the
    // entry.
    if (const toml::node* node = at.Take(key)) {
        const std::string what = at.Name() + " " + std::string(key);
        TableReader table(TableOf(*node, what), what);
        out.push_back({reader(table), at.Line(key)});
    }
}

}  // namespace

TimelineEntry ParseAt(TableReader& at) {
    TimelineEntry entry;
    entry.line = at.Line();
    auto t = at.Number("t");
    if (!t) at.Fail("t", "missing");
    if (*t < 0.0) at.Fail("t", "must not be negative");
    entry.t = *t;

    auto& out = entry.actions;
    // Writes go in ahead of all other actions, so a click or an event in the same entry comes
    // after the variables it may depend on.
    ParseWrites<SetAction>(at, "set", out);
    ParseWrites<PinAction>(at, "pin", out);
    ParseUnpin(at, out);

    auto click = at.Integer("click", 0, UINT32_MAX);
    auto release = at.Bool("release");
    auto key = at.Integer("key", 0, UINT32_MAX);
    auto event = at.String("event");
    auto value = at.EventValue("value");
    // Tests whether release is given, so release = false without a click is an error too.
    if (release && !click) at.Fail("release", "belongs to a click");
    if (value && !key && !event) at.Fail("value", "belongs to a key or an event");
    // There is one value key for both, so an entry with key and event may have no value at all;
    // each then gets 0. With a click and a key together, value goes to the key.
    if (value && key && event)
        at.Fail("value", "is ambiguous with both key and event; use two [[at]] entries");
    if (click)
        out.push_back(
            {ClickAction{static_cast<std::uint32_t>(*click), release.value_or(false)}, at.Line("click")});
    if (key) out.push_back({KeyAction{static_cast<std::uint32_t>(*key), value.value_or(0)}, at.Line("key")});
    if (event) {
        if (event->empty()) at.Fail("event", "missing the event's name");
        // An unknown name is caught while parsing, with the line of the entry, and not when its
        // time comes in the run.
        if (key_events::FindByName(*event) == nullptr)
            at.Fail("event", "no simulator event is named '" + *event + "'");
        out.push_back({SimEventAction{*event, value.value_or(0)}, at.Line("event")});
    }
    // pause = false is an action as well, so the test is for the key being there and not for its
    // value.
    if (auto pause = at.Bool("pause")) out.push_back({PauseAction{*pause}, at.Line("pause")});
    if (auto menu = at.String("menu")) out.push_back({MenuAction{*menu}, at.Line("menu")});
    ParseInline<ClientDataAction>(at, "client_data", out, ParseClientData);
    ParseInline<CameraAction>(at, "camera", out, ParseCamera);
    ParseInline<ControllerAction>(at, "controller", out, ParseController);
    ParseInline<KeyboardAction>(at, "keyboard", out, ParseKeyboard);
    if (auto module = at.String("module")) {
        if (*module != "restart") at.Fail("module", "'" + *module + "' is not \"restart\"");
        out.push_back({RestartAction{}, at.Line("module")});
    }
    ParseInline<TrafficAddAction>(at, "traffic_add", out, [](TableReader& table) {
        // ParseTraffic leaves the table open, so the lambda adds the Finish that the other inline
        // readers do themselves.
        TrafficAddAction a{ParseTraffic(table)};
        table.Finish();
        return a;
    });
    // The lowest id accepted is 1, so 0 is an error and the cast keeps the value.
    if (auto id = at.Integer("traffic_remove", 1, UINT32_MAX))
        out.push_back({TrafficRemoveAction{static_cast<std::uint32_t>(*id)}, at.Line("traffic_remove")});
    if (auto sound = at.Bool("sound")) out.push_back({SoundAction{*sound}, at.Line("sound")});
    if (const toml::node* window = at.Take("window"))
        out.push_back({ParseWindow(*window, at.Name() + " window"), at.Line("window")});
    ParseInline<TextureAction>(at, "texture", out, ParseTexture);
    if (const toml::node* panel = at.Take("setup_panel"))
        out.push_back({ParseSetupPanel(*panel, at.Name() + " setup_panel"), at.Line("setup_panel")});
    // Must stay behind the last key taken from the entry; a new action has to be read above it.
    at.Finish();
    // Reached by an entry with just a time, and also by one with set = {} or unpin = [], which
    // read well but add nothing.
    if (out.empty()) throw ScenarioError{entry.line, at.Name() + " entry has no action"};
    return entry;
}

}  // namespace simhost::scenario
