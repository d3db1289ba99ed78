// The texts of input events: keyboard keys with modifiers ("Tab",
// "Shift+A", "Ctrl+Shift+F1", "VK_ADD", "vk_numpad3", "Num_Del") and game
// controller inputs ("joystick:0:button:5", "joystick:1:POV",
// "joystick:0:XAxis"). A mapping and an input meet when their canonical
// forms agree: upper case, modifiers as CTRL+ALT+SHIFT+, numbers without
// leading zeros.
#include <array>

#include "host/simconnect/server_state.h"

namespace simhost::sc {

namespace {

// Turns the text of an input into one canonical spelling, or refuses it. NormaliseInputText
// upper-cases the text and splits it at plus signs; all parts but the last must be modifiers, and
// the last is tried as a controller input and then as a key. The order of this array is the order
// modifiers take in the result. The helpers expect upper case and work on views into the
// upper-cased string, so results are copied into strings of their own before it goes away.
constexpr std::array<std::string_view, 3> kModifiers = {"CTRL", "ALT", "SHIFT"};
constexpr std::array<std::string_view, 17> kNamedKeys = {
    "BACKSPACE", "TAB",  "ENTER", "ESC", "SPACE", "INS",  "DEL",   "HOME",     "END",
    "PGUP",      "PGDN", "LEFT",  "UP",  "RIGHT", "DOWN", "PAUSE", "CAPSLOCK",
};
constexpr std::array<std::string_view, 7> kAxes = {"XAXIS",  "YAXIS",  "ZAXIS", "RXAXIS",
                                                   "RYAXIS", "RZAXIS", "SLIDER"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z'); }

// The result has at least one part, which callers rely on when they take the last: an empty text
// gives one empty part, and "A+" gives "A" and an empty one. The parts are views and live only as
// long as the text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// A small decimal number, written without leading zeros.
std::optional<std::string> Number(std::string_view digits) {
    // Nine digits at most fit an int, so a caller can convert the result without overflow.
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    for (char c : digits)
        if (!IsDigit(c)) return std::nullopt;
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    // The loop stops at one digit, so "007" becomes "7" and "000" becomes "0".
    return std::string(digits);
}

bool IsPrefixedName(std::string_view key, std::string_view prefix) {
    // The prefix alone is not a name: "VK_" is refused, "VK_ADD" accepted.
    if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return false;
    for (char c : key.substr(prefix.size()))
        if (!IsAlnum(c) && c != '_') return false;
    return true;
}

bool IsKey(std::string_view key) {
    if (key.empty()) return false;
    if (key.size() == 1) return IsAlnum(key[0]);
    for (std::string_view named : kNamedKeys)
        if (key == named) return true;
    // One-letter keys have returned above, so key[1] exists. Number would drop a leading zero, so
    // "F05" is kept out here. "F24" passes; "F25" falls through to the prefix tests and fails
    // there.
    if (key[0] == 'F' && key[1] != '0') {  // F1 to F24
        auto n = Number(key.substr(1));
        if (n && n->size() <= 2 && std::stoi(*n) <= 24) return true;
    }
    return IsPrefixedName(key, "VK_") || IsPrefixedName(key, "NUM_");
}

std::optional<std::string> Controller(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ':');
    // The count is tested first, so the first three parts can be read below without another check.
    if (parts.size() < 3 || parts[0] != "JOYSTICK") return std::nullopt;
    auto device = Number(parts[1]);
    if (!device) return std::nullopt;
    std::string out = "JOYSTICK:" + *device + ":";
    // "JOYSTICK:00:BUTTON:05" becomes "JOYSTICK:0:BUTTON:5".
    if (parts[2] == "BUTTON" && parts.size() == 4) {
        auto button = Number(parts[3]);
        if (button) return out + "BUTTON:" + *button;
    } else if (parts[2] == "POV" && parts.size() <= 4) {
        if (parts.size() == 3) return out + "POV";
        // A hat with an angle and one without are different texts, so a mapping of one doesn't
        // meet an input of the other.
        if (auto angle = Number(parts[3])) return out + "POV:" + *angle;
    } else if (parts.size() == 3) {
        for (std::string_view axis : kAxes)
            if (parts[2] == axis) return out + std::string(axis);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> NormaliseInputText(std::string_view text) {
    const std::string upper = Upper(text);
    std::vector<std::string_view> tokens = Split(upper, '+');
    const std::string_view last = tokens.back();
    tokens.pop_back();
    std::array<bool, kModifiers.size()> held{};
    for (std::string_view token : tokens) {
        bool known = false;
        // Held modifiers are flags, so order and repeats don't matter: "SHIFT+CTRL+SHIFT+A" gives
        // CTRL+SHIFT+A.
        for (std::size_t i = 0; i < kModifiers.size(); ++i)
            if (token == kModifiers[i]) held[i] = known = true;
        if (!known) return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 0; i < kModifiers.size(); ++i)
        if (held[i]) out += std::string(kModifiers[i]) + "+";
    if (auto controller = Controller(last)) return out + *controller;
    // An empty last part, as in "Ctrl+", is refused here.
    if (!IsKey(last)) return std::nullopt;
    return out + std::string(last);
}

}  // namespace simhost::sc
