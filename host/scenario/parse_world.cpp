// [[traffic]], [[navaid]], [terrain], [pilot_client] and [[controller]]:
// the other aircraft, the radio stations, the ground the terrain function
// reports, the outside pilot client and the game controllers attached to
// the machine.
#include <tuple>

#include "host/scenario/parse_sections.h"

namespace simhost::scenario {
namespace {

// "{6F1D2B61-D5A0-11CF-BFC7-444553540000}", braces optional.
bool ParseGuid(std::string text, platform::Guid* guid) {
    // Braces count only as a pair: 38 characters with both are cut to the inner 36, while a single
    // brace makes 37 and fails the length test below.
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
    if (text.size() != 36) return false;
    std::uint8_t bytes[16];
    std::size_t k = 0;
    // The dashes sit at 8, 13, 18 and 23, so the digits come in runs of 8, 4, 4, 4 and 12. Each
    // run is even, so a pair never straddles a dash, text[i + 1] reaches index 35 at the latest,
    // and k ends at exactly 16.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') return false;
            continue;
        }
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[k++] = static_cast<std::uint8_t>(hi * 16 + lo);
        // Steps over the low digit; the loop's own ++i then lands on the next pair or dash.
        ++i;
    }
    // guid is written only after the whole text has parsed, so a failure leaves the caller's value
    // as it was. The bytes join high first: 6F 1D 2B 61 becomes data1 0x6F1D2B61.
    guid->data1 = static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
                  static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
    guid->data2 = static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5]);
    guid->data3 = static_cast<std::uint16_t>(bytes[6] << 8 | bytes[7]);
    // The last two groups stay bytes in text order: BFC7-444553540000 gives BF C7 44 45 53 54 00
    // 00.
    for (int j = 0; j < 8; ++j) guid->data4[j] = bytes[8 + j];
    return true;
}

}  // namespace

// Every key is optional, and a missing one leaves the field as VirtualController sets it up. The
// caller finishes the table, so no Finish is needed here.
VirtualController ParseControllerDevice(TableReader& table) {
    VirtualController c;
    if (auto v = table.String("name")) c.name = *v;
    if (auto v = table.String("guid")) {
        if (!ParseGuid(*v, &c.instanceGuid))
            table.Fail("guid", "'" + *v + "' is no GUID like {6F1D2B61-D5A0-11CF-BFC7-444553540000}");
    }
    if (auto v = table.Integer("axes", 0, 8)) c.axes = static_cast<std::uint32_t>(*v);
    // The button and hat counts are the limits that CheckControllerActions later applies to the
    // controller input of the timeline.
    if (auto v = table.Integer("buttons", 0, 128)) c.buttons = static_cast<std::uint32_t>(*v);
    if (auto v = table.Integer("hats", 0, 4)) c.hats = static_cast<std::uint32_t>(*v);
    if (auto v = table.Bool("read_fails")) c.readFails = *v;
    return c;
}

TrafficObject ParseTraffic(TableReader& table) {
    TrafficObject t;
    // The id is the one required key. Its range starts at 1 and ends at UINT32_MAX, so the cast
    // below loses nothing.
    auto id = table.Integer("id", 1, UINT32_MAX);
    // Fail must leave by an exception, because *id is read right after it. The required keys of
    // the other parsers here rest on the same rule.
    if (!id) table.Fail("id", "missing");
    t.id = static_cast<std::uint32_t>(*id);
    if (auto v = table.String("atc_model")) t.atcModel = *v;
    if (auto v = table.String("title")) t.title = *v;
    if (auto v = table.Number("latitude")) t.latitudeDeg = *v;
    if (auto v = table.Number("longitude")) t.longitudeDeg = *v;
    if (auto v = table.Number("altitude")) t.altitudeFt = *v;
    if (auto v = table.Number("com2_standby")) t.com2StandbyMhz = *v;
    return t;
}

// The kind is settled first, because whether a frequency is required depends on it. The remaining
// keys are optional and keep the defaults of Navaid when absent.
Navaid ParseNavaid(TableReader& table) {
    static const std::pair<const char*, NavaidKind> kKinds[] = {{"VOR", NavaidKind::Vor},
                                                                {"VORDME", NavaidKind::VorDme},
                                                                {"ILS", NavaidKind::Ils},
                                                                {"DME", NavaidKind::Dme},
                                                                {"MARKER", NavaidKind::Marker}};
    Navaid n;
    auto kind = table.String("kind");
    if (!kind) table.Fail("kind", "missing (VOR, VORDME, ILS, DME or MARKER)");
    bool known = false;
    for (const auto& [name, value] : kKinds) {
        // The match is exact, case included: "VORDME" is found, "vordme" ends in the message
        // below.
        if (*kind == name) {
            n.kind = value;
            known = true;
        }
    }
    if (!known) table.Fail("kind", "'" + *kind + "' is none of VOR, VORDME, ILS, DME, MARKER");
    if (auto v = table.String("ident")) n.ident = *v;
    if (auto v = table.Number("frequency")) n.frequencyMhz = *v;
    if (auto v = table.Number("latitude")) n.latitudeDeg = *v;
    if (auto v = table.Number("longitude")) n.longitudeDeg = *v;
    if (auto v = table.Number("elevation")) n.elevationFt = *v;
    if (auto v = table.Number("course")) n.courseDeg = *v;
    if (auto v = table.Number("glide_slope")) n.glideSlopeDeg = *v;
    // Tested on the field and not on the key, so an explicit zero or negative frequency is refused
    // as well. A MARKER may go without one.
    if (n.kind != NavaidKind::Marker && n.frequencyMhz <= 0.0)
        table.Fail("frequency", "a " + *kind + " needs its frequency in MHz");
    // Assigned without a test, so an absent key stays an empty optional and can be told apart from
    // a coordinate of 0.
    n.glideSlopeLatitudeDeg = table.Number("glide_slope_latitude");
    n.glideSlopeLongitudeDeg = table.Number("glide_slope_longitude");
    if (auto v = table.Bool("dme")) n.dme = *v;
    // Only a given range is tested; without the key the default of Navaid stands.
    if (auto v = table.Number("range")) {
        if (*v <= 0.0) table.Fail("range", "must be positive (NM)");
        n.rangeNm = *v;
    }
    // Read for any kind of navaid, so a wrong marker word is an error even on a VOR.
    if (auto v = table.String("marker")) {
        static const std::pair<const char*, MarkerKind> kMarkers[] = {
            {"outer", MarkerKind::Outer}, {"middle", MarkerKind::Middle}, {"inner", MarkerKind::Inner}};
        bool found = false;
        for (const auto& [name, value] : kMarkers) {
            if (*v == name) {
                n.marker = value;
                found = true;
            }
        }
        if (!found) table.Fail("marker", "'" + *v + "' is none of outer, middle, inner");
    }
    return n;
}

namespace {

// Turns a two-element array into a pair, latitude first. ParseRidge ties the pair straight to its
// latitude and longitude fields, so the order must not change. The count is tested before get(0)
// and get(1) are dereferenced.
std::pair<double, double> Place(const toml::node& node, const std::string& what) {
    const auto& a = ArrayOf(node, what);
    if (a.size() != 2)
        throw ScenarioError{LineOf(node), what + ": expected [latitude, longitude] in degrees"};
    return {NumberOf(*a.get(0), what), NumberOf(*a.get(1), what)};
}

TerrainRidge ParseRidge(TableReader& t) {
    TerrainRidge r;
    const toml::node* from = t.Take("from");
    const toml::node* to = t.Take("to");
    // Names the key that is missing; when both are, "from" is reported first.
    if (!from || !to) t.Fail(from ? "to" : "from", "missing ([latitude, longitude] in degrees)");
    std::tie(r.fromLatitudeDeg, r.fromLongitudeDeg) = Place(*from, t.Name() + " from");
    std::tie(r.toLatitudeDeg, r.toLongitudeDeg) = Place(*to, t.Name() + " to");
    auto height = t.Number("height");
    auto width = t.Number("width");
    if (!height) t.Fail("height", "missing (metres)");
    // The width must be above zero, while the height only has to be present.
    if (!width || *width <= 0.0) t.Fail("width", "missing or not positive (metres)");
    r.heightM = *height;
    r.widthM = *width;
    // This reader is made in ParseTerrain for a nested table, so it is finished here; the callers
    // in parser.cpp finish only the tables they open themselves.
    t.Finish();
    return r;
}

// Reads a flat list of heights and derives the number of rows from its length and the columns. The
// required keys are tested before anything is dereferenced, so a grid is returned complete or not
// at all.
TerrainGrid ParseGrid(TableReader& t) {
    TerrainGrid g;
    auto south = t.Number("south");
    auto west = t.Number("west");
    auto spacing = t.Number("spacing");
    auto columns = t.Integer("columns", 2, 100000);
    // When both corners are missing, "south" is the one reported.
    if (!south || !west) t.Fail(south ? "west" : "south", "missing (degrees of the south-west post)");
    if (!spacing || *spacing <= 0.0) t.Fail("spacing", "missing or not positive (degrees)");
    if (!columns) t.Fail("columns", "missing (2 or more)");
    const toml::node* heights = t.Take("heights");
    if (!heights) t.Fail("heights", "missing (metres, row by row from the south-west)");
    for (const auto& v : ArrayOf(*heights, t.Name() + " heights"))
        g.heightsM.push_back(NumberOf(v, t.Name() + " heights"));
    g.southDeg = *south;
    g.westDeg = *west;
    g.spacingDeg = *spacing;
    g.columns = static_cast<int>(*columns);
    const auto perRow = static_cast<std::size_t>(g.columns);
    // With 3 columns, 6 heights make 2 rows; 3 heights are too few, and 7 leave a remainder of 1.
    // The remainder test is what makes the division for rows exact.
    if (g.heightsM.size() < 2 * perRow || g.heightsM.size() % perRow != 0)
        t.Fail("heights", "must hold two or more whole rows of " + std::to_string(g.columns));
    g.rows = static_cast<int>(g.heightsM.size() / static_cast<std::size_t>(g.columns));
    t.Finish();
    return g;
}

}  // namespace

Terrain ParseTerrain(TableReader& table) {
    Terrain terrain;
    if (auto v = table.Number("elevation")) terrain.elevationM = *v;
    // A grid and ridges may both be given, either alone, or neither. The second argument of each
    // reader is the name its messages carry.
    if (const toml::node* grid = table.Take("grid")) {
        TableReader t(TableOf(*grid, "[terrain] grid"), "[terrain] grid");
        terrain.grid = ParseGrid(t);
    }
    if (const toml::node* ridges = table.Take("ridges")) {
        for (const auto& entry : ArrayOf(*ridges, "[terrain] ridges")) {
            TableReader t(TableOf(entry, "[terrain] ridges"), "[terrain] ridge");
            terrain.ridges.push_back(ParseRidge(t));
        }
    }
    return terrain;
}

PilotClient ParsePilotClient(TableReader& table) {
    PilotClient client;
    if (const toml::node* flags = table.Take("flags")) {
        const auto& a = ArrayOf(*flags, "[pilot_client] flags");
        // The flags come as a pair or not at all; one byte alone is refused before the loop reads
        // a.get(1).
        if (a.size() != 2)
            throw ScenarioError{LineOf(*flags), "[pilot_client] flags: expected its bytes 0 and 1"};
        for (std::size_t i = 0; i < 2; ++i)
            client.flags[i] = static_cast<std::uint8_t>(IntegerOf(*a.get(i), "[pilot_client] flags", 0, 255));
    }
    return client;
}

}  // namespace simhost::scenario
