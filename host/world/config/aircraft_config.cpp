/*
 * Reads an aircraft's configuration from sectioned key=value text, laid over a built-in
 * configuration. LoadAircraftConfig reads the file, ParseAircraftConfig starts from a copy of
 * BuiltIn, ParseInto splits the lines and Apply sends each entry to its field, mostly converted
 * from feet and pounds to SI. Unknown or unreadable entries are skipped and leave the present
 * value. A number outside its range is different: the first one is kept with its line number, and
 * the whole text is then refused.
 */
#include "host/world/config/aircraft_config.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "host/world/engines/fuel.h"
#include "host/world/vars/ascii.h"

namespace simhost {
namespace {

constexpr double kFoot = 0.3048;
constexpr double kPound = 0.45359237;
// About 14.594, so a spring of 1000 lb/ft becomes 14594 N/m.
constexpr double kPoundForcePerFoot = 4.4482216152605 / kFoot;  // N/m per lb/ft
constexpr double kDeg = 3.14159265358979323846 / 180.0;
// A wheel contact point, the longest entry, uses indices 0 to 11.
constexpr int kMaxFields = 12;

// The comma-separated fields of a value, blanks trimmed.
struct Fields {
    // Views into the value's text, valid only while that text lives.
    std::string_view f[kMaxFields];
    int n = 0;
    // Yields at least one field, so f[0] can be read even for an empty value. An empty field
    // between commas keeps its place, and fields past the twelfth are dropped.
    explicit Fields(std::string_view v) {
        while (n < kMaxFields) {
            const std::size_t comma = v.find(',');
            f[n++] = TrimBlanks(v.substr(0, comma));
            if (comma == std::string_view::npos) break;
            v.remove_prefix(comma + 1);
        }
    }
};

// The line being read, and the first value found outside its range.
struct Reading {
    int line = 0;
    // Both point into the text being parsed; section stays in force until the next heading.
    std::string_view section, key;
    AircraftConfigError* error = nullptr;

    // False for a value outside min .. max (in the file's units); the first such value is the error.
    bool InRange(double v, double min, double max, const char* unit) {
        if (v >= min && v <= max) return true;
        // Lines count from 1, so 0 means no error yet. Later errors leave the first one in place.
        if (error->line == 0) {
            char text[160];
            std::snprintf(text, sizeof text, "%.10g is outside %.10g .. %.10g %s", v, min, max, unit);
            error->line = line;
            error->message = "[" + std::string(section) + "] " + std::string(key) + ": " + text;
        }
        return false;
    }
};

// Ranges of the file's values (feet, pounds, slug ft²): wide enough for any aircraft.
constexpr double kMaxLengthFt = 500.0;
constexpr double kMaxStiffness = 1e6;  // lb/ft
constexpr double kMaxDamping = 10.0;

// A number of the text: false when it is none. A number too large for a
// double counts as one outside every range.
bool Number(std::string_view s, double* out) {
    double v = 0.0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // Trailing text makes a field unreadable: "12ft" stops at the f and is refused.
    if (r.ptr != s.data() + s.size()) return false;
    if (r.ec == std::errc::result_out_of_range)
        v = s.find('-') == 0 ? -HUGE_VAL : HUGE_VAL;
    else if (r.ec != std::errc() || std::isnan(v))
        return false;
    *out = v;
    return true;
}

// The first count fields as numbers within min .. max, each scaled; false
// (nothing changed) when one is unreadable or out of range.
bool Numbers(Reading& at, const Fields& fs, int first, int count, double min, double max, const char* unit,
             double scale, double* out) {
    double tmp[kMaxFields];
    // Too few fields count as unreadable, not as a range error, so the entry is skipped without a
    // message.
    if (first + count > fs.n) return false;
    // All fields are read before any range is checked, so an entry with an unreadable field here
    // reports no range error.
    for (int i = 0; i < count; ++i)
        if (!Number(fs.f[first + i], &tmp[i])) return false;
    for (int i = 0; i < count; ++i)
        if (!at.InRange(tmp[i], min, max, unit)) return false;
    // Written only once all fields have passed, so out never holds a half-read position.
    for (int i = 0; i < count; ++i) out[i] = tmp[i] * scale;
    return true;
}

// Feet (longitudinal forward, lateral right, vertical up) to body metres (z down).
Vec3 BodyPosition(const double* ft) { return {ft[0] * kFoot, ft[1] * kFoot, -ft[2] * kFoot}; }

// Reads three fields from first on: "2, 3, 4" in feet becomes 0.6096, 0.9144, -1.2192 in metres.
bool Position(Reading& at, const Fields& fs, int first, Vec3* out) {
    double ft[3];
    if (!Numbers(at, fs, first, 3, -kMaxLengthFt, kMaxLengthFt, "feet", 1.0, ft)) return false;
    *out = BodyPosition(ft);
    return true;
}

// A single number within min .. max, scaled.
void Scalar(Reading& at, std::string_view value, double min, double max, const char* unit, double scale,
            double* out) {
    // The result can be ignored: a range error is already recorded in at, and on failure out keeps
    // its earlier value.
    Numbers(at, Fields(value), 0, 1, min, max, unit, scale, out);
}

int LegIndex(std::string_view s) {
    if (EqualsNoCase(s, "center")) return 0;
    if (EqualsNoCase(s, "left")) return 1;
    if (EqualsNoCase(s, "right")) return 2;
    return -1;
}

// A numbered entry "prefix.N"; N within 0..limit-1, else -1.
int EntryIndex(std::string_view key, std::string_view prefix, int limit) {
    // The key must be longer than the prefix, so a bare "point." is no entry.
    if (key.size() <= prefix.size() || !EqualsNoCase(key.substr(0, prefix.size()), prefix)) return -1;
    int n = -1;
    const std::string_view digits = key.substr(prefix.size());
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The number must fill the rest of the key: with a limit of 10, "point.3" gives 3, while
    // "point.3x" and "point.10" give -1.
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size() || n < 0 || n >= limit) return -1;
    return n;
}

// Builds the point in a local and stores it only when its required fields are good, so a bad entry
// leaves its slot as it was. The first field selects the wheel or the body layout.
void ContactEntry(Reading& at, AircraftConfig& c, int n, const Fields& fs) {
    ContactPoint p;
    if (EqualsNoCase(fs.f[0], "wheel")) {
        double retracted = 0.0, v[5];
        p.wheel = true;
        p.leg = fs.n > 1 ? LegIndex(fs.f[1]) : -1;
        // The chain stops at the first bad field, and that field supplies the message.
        if (p.leg < 0 || !Position(at, fs, 2, &p.position) ||
            !Numbers(at, fs, 5, 1, -kMaxLengthFt, kMaxLengthFt, "feet", 1.0, &retracted) ||
            !Numbers(at, fs, 6, 1, 1.0, kMaxStiffness, "lb/ft", 1.0, &v[0]) ||
            !Numbers(at, fs, 7, 1, 0.0, kMaxDamping, "(damping ratio)", 1.0, &v[1]) ||
            !Numbers(at, fs, 8, 1, 0.01, 20.0, "feet", 1.0, &v[2]) ||
            !Numbers(at, fs, 9, 1, 0.01, 10.0, "feet", 1.0, &v[3]) ||
            !Numbers(at, fs, 10, 1, 0.0, 90.0, "degrees", 1.0, &v[4]))
            return;
        // Given upward in feet but stored downward in metres: -3 becomes +0.9144.
        p.retractedZ = -retracted * kFoot;
        p.stiffness = v[0] * kPoundForcePerFoot;
        p.dampingRatio = v[1];
        p.stroke = v[2] * kFoot;
        p.wheelRadius = v[3] * kFoot;
        p.maxSteer = v[4] * kDeg;
        // The brake side is optional; a missing or other word gives 0, neither left nor right.
        const std::string_view brake = fs.n > 11 ? fs.f[11] : std::string_view();
        p.brake = EqualsNoCase(brake, "left") ? 1 : EqualsNoCase(brake, "right") ? 2 : 0;
    } else if (EqualsNoCase(fs.f[0], "body")) {
        double v[2];
        if (!Position(at, fs, 1, &p.position) ||
            !Numbers(at, fs, 4, 1, 1.0, kMaxStiffness, "lb/ft", 1.0, &v[0]) ||
            !Numbers(at, fs, 5, 1, 0.0, kMaxDamping, "(damping ratio)", 1.0, &v[1]))
            return;
        p.stiffness = v[0] * kPoundForcePerFoot;
        p.dampingRatio = v[1];
    } else {
        return;
    }
    c.contacts[static_cast<std::size_t>(n)] = p;
    // The count is the highest number plus one, so points 0 and 3 alone give 4, with default
    // points between them.
    if (n >= c.contactCount) c.contactCount = n + 1;
}

// Sections and keys match without regard to case. Each branch gives its value a range in the
// file's units and a factor to the stored unit; moments of inertia and tank capacities keep a
// factor of 1 and so stay in slug ft2 and US gallons.
void Apply(Reading& at, AircraftConfig& c, std::string_view value, bool* contactsReplaced) {
    const std::string_view section = at.section, key = at.key;
    const Fields fs(value);
    auto is = [&](const char* s, const char* k) { return EqualsNoCase(section, s) && EqualsNoCase(key, k); };
    // Takes the whole value rather than a field, so commas stay in the title.
    if (is("general", "title"))
        c.title = std::string(TrimBlanks(value));
    else if (is("general", "atc_model"))
        c.atcModel = std::string(TrimBlanks(value));
    else if (is("weight_and_balance", "empty_weight"))
        Scalar(at, value, 100.0, 1e6, "pounds", kPound, &c.emptyWeightKg);
    else if (is("weight_and_balance", "empty_weight_cg"))
        Position(at, fs, 0, &c.emptyCg);
    else if (is("weight_and_balance", "mac_leading_edge"))
        Scalar(at, value, -kMaxLengthFt, kMaxLengthFt, "feet", kFoot, &c.macLeadingEdgeX);
    else if (is("weight_and_balance", "mac_length"))
        Scalar(at, value, 0.1, 200.0, "feet", kFoot, &c.macLength);
    else if (is("weight_and_balance", "roll_moi"))
        Scalar(at, value, 1.0, 1e9, "slug ft2", 1.0, &c.moiSlugFt2[0]);
    else if (is("weight_and_balance", "pitch_moi"))
        Scalar(at, value, 1.0, 1e9, "slug ft2", 1.0, &c.moiSlugFt2[1]);
    else if (is("weight_and_balance", "yaw_moi"))
        Scalar(at, value, 1.0, 1e9, "slug ft2", 1.0, &c.moiSlugFt2[2]);
    else if (is("weight_and_balance", "cross_coupled_moi"))
        Scalar(at, value, -1e9, 1e9, "slug ft2", 1.0, &c.moiSlugFt2[3]);
    else if (is("airplane_geometry", "wing_area"))
        Scalar(at, value, 1.0, 1e5, "square feet", kFoot * kFoot, &c.wingArea);
    else if (is("airplane_geometry", "wing_span"))
        Scalar(at, value, 1.0, 1000.0, "feet", kFoot, &c.wingSpan);
    else if (is("airplane_geometry", "wing_chord"))
        Scalar(at, value, 0.1, 200.0, "feet", kFoot, &c.wingChord);
    else if (is("ground_handling", "brake_coefficient"))
        Scalar(at, value, 0.0, 2.0, "(friction coefficient)", 1.0, &c.brakeCoefficient);
    else if (is("ground_handling", "elevator_pitch_moment"))
        Scalar(at, value, 0.0, 10.0, "(moment coefficient)", 1.0, &c.elevatorPitchMoment);
    else if (is("views", "eyepoint"))
        Position(at, fs, 0, &c.eyepoint);
    else if (EqualsNoCase(section, "weight_and_balance")) {
        // Stations count from 1, hence the limit of size + 1 and the n - 1 below. They overwrite
        // built-in stations one at a time, unlike contact points.
        const int n = EntryIndex(key, "station.", static_cast<int>(c.stations.size()) + 1);
        PayloadStation s;
        double w = 0.0;
        if (n < 1 || !Numbers(at, fs, 0, 1, 0.0, 1e5, "pounds", kPound, &w) ||
            !Position(at, fs, 1, &s.position))
            return;
        s.weightKg = w;
        c.stations[static_cast<std::size_t>(n - 1)] = s;
        if (n > c.stationCount) c.stationCount = n;
    } else if (EqualsNoCase(section, "fuel")) {
        // A name's index here is stored as the tank's number, so reordering the list would
        // renumber the tanks.
        static const char* const kKeys[kFuelTanks] = {"Center",   "Center2",   "Center3",   "LeftMain",
                                                      "LeftAux",  "LeftTip",   "RightMain", "RightAux",
                                                      "RightTip", "External1", "External2"};
        for (int t = 0; t < kFuelTanks; ++t) {
            if (!EqualsNoCase(key, kKeys[t])) continue;
            FuelTankConfig tank{t, {}, 0.0};
            if (!Position(at, fs, 0, &tank.position) ||
                !Numbers(at, fs, 3, 1, 0.0, 1e5, "US gallons", 1.0, &tank.capacityGallons))
                return;
            // A tank already present is overwritten in its slot; a new one goes at the end and
            // raises the count. Repeating a key therefore never makes a second tank.
            int slot = 0;
            while (slot < c.tankCount && c.tanks[static_cast<std::size_t>(slot)].tank != t) ++slot;
            c.tanks[static_cast<std::size_t>(slot)] = tank;
            if (slot == c.tankCount) ++c.tankCount;
        }
    } else if (EqualsNoCase(section, "contact_points")) {
        // Points count from 0, so the limit is the array's size itself.
        const int n = EntryIndex(key, "point.", static_cast<int>(c.contacts.size()));
        if (n < 0) return;
        // A file that lists its own contact points replaces the built-in set.
        if (!*contactsReplaced) {
            *contactsReplaced = true;
            // Happens at the first numbered point of a text; later points add to the emptied set.
            c.contacts = {};
            c.contactCount = 0;
        }
        ContactEntry(at, c, n, fs);
    }
}

void ParseInto(AircraftConfig& c, std::string_view text, AircraftConfigError* error) {
    Reading at;
    at.error = error;
    bool contactsReplaced = false;
    while (!text.empty()) {
        // Blank and comment lines count too, so the reported number matches the file.
        ++at.line;
        const std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        // The last line may lack a newline; it then takes all the remaining text and ends the
        // loop.
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        // Comments are cut before anything else is looked for, so a title cannot contain a
        // semicolon.
        if (const std::size_t semicolon = line.find(';'); semicolon != std::string_view::npos)
            line = line.substr(0, semicolon);
        // Files are read in binary, so CRLF endings arrive with their carriage return.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = TrimBlanks(line);
        if (line.empty()) continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // A heading without its bracket empties the section, so the keys after it match
            // nothing until the next heading.
            at.section =
                close == std::string_view::npos ? std::string_view() : TrimBlanks(line.substr(1, close - 1));
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        // Splits at the first equals sign; later ones belong to the value.
        at.key = TrimBlanks(line.substr(0, eq));
        Apply(at, c, TrimBlanks(line.substr(eq + 1)), &contactsReplaced);
    }
}

const AircraftConfig& BuiltIn() {
    // Parsed once, on first use, by the same code as a user's file; callers copy the result.
    static const AircraftConfig c = [] {
        AircraftConfig d;
        AircraftConfigError error;
        ParseInto(d, kDefaultAircraftConfig, &error);
        return d;
    }();
    return c;
}

}  // namespace

bool ParseAircraftConfig(std::string_view text, AircraftConfig* out, AircraftConfigError* error) {
    // Works on a copy and moves it out only on success, so a refused text leaves *out untouched.
    AircraftConfig c = BuiltIn();
    *error = {};
    // Parsing runs on to the end after an error, but only the first is reported.
    ParseInto(c, text, error);
    if (error->line != 0) return false;
    *out = std::move(c);
    return true;
}

bool LoadAircraftConfig(const std::filesystem::path& file, AircraftConfig* out, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened is not an error: the aircraft is then the built-in one.
    if (!in) {
        *out = BuiltIn();
        return true;
    }
    std::ostringstream text;
    text << in.rdbuf();
    AircraftConfigError problem;
    // The temporary string outlives the call, and the title and model are stored as copies, so no
    // view into it remains.
    if (ParseAircraftConfig(text.str(), out, &problem)) return true;
    *error = file.string() + ":" + std::to_string(problem.line) + ": " + problem.message;
    return false;
}

}  // namespace simhost
