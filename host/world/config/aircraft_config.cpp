#include "host/world/config/aircraft_config.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "host/world/engines/fuel.h"
#include "host/world/vars/ascii.h"

namespace simhost {
namespace {

constexpr double kFoot = 0.3048;
constexpr double kPound = 0.45359237;
constexpr double kPoundForcePerFoot = 4.4482216152605 / kFoot;  // N/m per lb/ft
constexpr double kDeg = 3.14159265358979323846 / 180.0;
constexpr int kMaxFields = 12;

// The comma-separated fields of a value, blanks trimmed.
struct Fields {
    std::string_view f[kMaxFields];
    int n = 0;
    explicit Fields(std::string_view v) {
        while (n < kMaxFields) {
            const std::size_t comma = v.find(',');
            f[n++] = TrimBlanks(v.substr(0, comma));
            if (comma == std::string_view::npos) break;
            v.remove_prefix(comma + 1);
        }
    }
};

// A finite number, or false.
bool Number(std::string_view s, double* out) {
    double v = 0.0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

// The first count fields as numbers, each scaled; false (nothing changed) when one is unreadable.
bool Numbers(const Fields& fs, int first, int count, double scale, double* out) {
    double tmp[kMaxFields];
    if (first + count > fs.n) return false;
    for (int i = 0; i < count; ++i)
        if (!Number(fs.f[first + i], &tmp[i])) return false;
    for (int i = 0; i < count; ++i) out[i] = tmp[i] * scale;
    return true;
}

// Feet (longitudinal forward, lateral right, vertical up) to body metres (z down).
Vec3 BodyPosition(const double* ft) { return {ft[0] * kFoot, ft[1] * kFoot, -ft[2] * kFoot}; }

bool Position(const Fields& fs, int first, Vec3* out) {
    double ft[3];
    if (!Numbers(fs, first, 3, 1.0, ft)) return false;
    *out = BodyPosition(ft);
    return true;
}

// A positive (or, with allowZero, non-negative) number of the field.
void Scalar(std::string_view value, double scale, double* out, bool allowZero = true) {
    double v = 0.0;
    if (Number(TrimBlanks(value), &v) && (v > 0.0 || (allowZero && v == 0.0))) *out = v * scale;
}

int LegIndex(std::string_view s) {
    if (EqualsNoCase(s, "center")) return 0;
    if (EqualsNoCase(s, "left")) return 1;
    if (EqualsNoCase(s, "right")) return 2;
    return -1;
}

// A numbered entry "prefix.N"; N within 0..limit-1, else -1.
int EntryIndex(std::string_view key, std::string_view prefix, int limit) {
    if (key.size() <= prefix.size() || !EqualsNoCase(key.substr(0, prefix.size()), prefix)) return -1;
    int n = -1;
    const std::string_view digits = key.substr(prefix.size());
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size() || n < 0 || n >= limit) return -1;
    return n;
}

void ContactEntry(AircraftConfig& c, int n, const Fields& fs) {
    ContactPoint p;
    if (EqualsNoCase(fs.f[0], "wheel")) {
        double v[6];
        p.wheel = true;
        p.leg = fs.n > 1 ? LegIndex(fs.f[1]) : -1;
        if (p.leg < 0 || !Position(fs, 2, &p.position) || !Numbers(fs, 5, 6, 1.0, v) || v[1] <= 0.0 ||
            v[2] < 0.0 || v[3] <= 0.0 || v[4] <= 0.0 || v[5] < 0.0)
            return;
        p.retractedZ = -v[0] * kFoot;
        p.stiffness = v[1] * kPoundForcePerFoot;
        p.dampingRatio = v[2];
        p.stroke = v[3] * kFoot;
        p.wheelRadius = v[4] * kFoot;
        p.maxSteer = v[5] * kDeg;
        const std::string_view brake = fs.n > 11 ? fs.f[11] : std::string_view();
        p.brake = EqualsNoCase(brake, "left") ? 1 : EqualsNoCase(brake, "right") ? 2 : 0;
    } else if (EqualsNoCase(fs.f[0], "body")) {
        double v[2];
        if (!Position(fs, 1, &p.position) || !Numbers(fs, 4, 2, 1.0, v) || v[0] <= 0.0 || v[1] < 0.0) return;
        p.stiffness = v[0] * kPoundForcePerFoot;
        p.dampingRatio = v[1];
    } else {
        return;
    }
    c.contacts[static_cast<std::size_t>(n)] = p;
    if (n >= c.contactCount) c.contactCount = n + 1;
}

void Apply(AircraftConfig& c, std::string_view section, std::string_view key, std::string_view value,
           bool* contactsReplaced) {
    const Fields fs(value);
    auto is = [&](const char* s, const char* k) { return EqualsNoCase(section, s) && EqualsNoCase(key, k); };
    if (is("general", "title"))
        c.title = std::string(TrimBlanks(value));
    else if (is("general", "atc_model"))
        c.atcModel = std::string(TrimBlanks(value));
    else if (is("weight_and_balance", "empty_weight"))
        Scalar(value, kPound, &c.emptyWeightKg, false);
    else if (is("weight_and_balance", "empty_weight_cg"))
        Position(fs, 0, &c.emptyCg);
    else if (is("weight_and_balance", "mac_leading_edge"))
        Numbers(fs, 0, 1, kFoot, &c.macLeadingEdgeX);
    else if (is("weight_and_balance", "mac_length"))
        Scalar(value, kFoot, &c.macLength, false);
    else if (is("weight_and_balance", "roll_moi"))
        Scalar(value, 1.0, &c.moiSlugFt2[0], false);
    else if (is("weight_and_balance", "pitch_moi"))
        Scalar(value, 1.0, &c.moiSlugFt2[1], false);
    else if (is("weight_and_balance", "yaw_moi"))
        Scalar(value, 1.0, &c.moiSlugFt2[2], false);
    else if (is("weight_and_balance", "cross_coupled_moi"))
        Numbers(fs, 0, 1, 1.0, &c.moiSlugFt2[3]);
    else if (is("airplane_geometry", "wing_area"))
        Scalar(value, kFoot * kFoot, &c.wingArea, false);
    else if (is("airplane_geometry", "wing_span"))
        Scalar(value, kFoot, &c.wingSpan, false);
    else if (is("airplane_geometry", "wing_chord"))
        Scalar(value, kFoot, &c.wingChord, false);
    else if (is("ground_handling", "brake_coefficient"))
        Scalar(value, 1.0, &c.brakeCoefficient);
    else if (is("ground_handling", "elevator_pitch_moment"))
        Scalar(value, 1.0, &c.elevatorPitchMoment);
    else if (is("views", "eyepoint"))
        Position(fs, 0, &c.eyepoint);
    else if (EqualsNoCase(section, "weight_and_balance")) {
        const int n = EntryIndex(key, "station.", static_cast<int>(c.stations.size()) + 1);
        PayloadStation s;
        double w = 0.0;
        if (n < 1 || !Numbers(fs, 0, 1, kPound, &w) || w < 0.0 || !Position(fs, 1, &s.position)) return;
        s.weightKg = w;
        c.stations[static_cast<std::size_t>(n - 1)] = s;
        if (n > c.stationCount) c.stationCount = n;
    } else if (EqualsNoCase(section, "fuel")) {
        static const char* const kKeys[kFuelTanks] = {"Center",   "Center2",   "Center3",   "LeftMain",
                                                      "LeftAux",  "LeftTip",   "RightMain", "RightAux",
                                                      "RightTip", "External1", "External2"};
        for (int t = 0; t < kFuelTanks; ++t) {
            if (!EqualsNoCase(key, kKeys[t])) continue;
            FuelTankConfig tank{t, {}, 0.0};
            if (!Position(fs, 0, &tank.position) || !Numbers(fs, 3, 1, 1.0, &tank.capacityGallons) ||
                tank.capacityGallons < 0.0)
                return;
            int slot = 0;
            while (slot < c.tankCount && c.tanks[static_cast<std::size_t>(slot)].tank != t) ++slot;
            c.tanks[static_cast<std::size_t>(slot)] = tank;
            if (slot == c.tankCount) ++c.tankCount;
        }
    } else if (EqualsNoCase(section, "contact_points")) {
        const int n = EntryIndex(key, "point.", static_cast<int>(c.contacts.size()));
        if (n < 0) return;
        // A file that lists its own contact points replaces the built-in set.
        if (!*contactsReplaced) {
            *contactsReplaced = true;
            c.contacts = {};
            c.contactCount = 0;
        }
        ContactEntry(c, n, fs);
    }
}

void ParseInto(AircraftConfig& c, std::string_view text) {
    std::string_view section;
    bool contactsReplaced = false;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        if (const std::size_t semicolon = line.find(';'); semicolon != std::string_view::npos)
            line = line.substr(0, semicolon);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = TrimBlanks(line);
        if (line.empty()) continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            section =
                close == std::string_view::npos ? std::string_view() : TrimBlanks(line.substr(1, close - 1));
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        Apply(c, section, TrimBlanks(line.substr(0, eq)), TrimBlanks(line.substr(eq + 1)), &contactsReplaced);
    }
}

const AircraftConfig& BuiltIn() {
    static const AircraftConfig c = [] {
        AircraftConfig d;
        ParseInto(d, kDefaultAircraftConfig);
        return d;
    }();
    return c;
}

}  // namespace

AircraftConfig ParseAircraftConfig(std::string_view text) {
    AircraftConfig c = BuiltIn();
    ParseInto(c, text);
    return c;
}

AircraftConfig LoadAircraftConfig(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return BuiltIn();
    std::ostringstream text;
    text << in.rdbuf();
    return ParseAircraftConfig(text.str());
}

}  // namespace simhost
