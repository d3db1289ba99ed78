// [[traffic]], [[navaid]] and [[controller]]: the other aircraft, the radio
// stations and the game controllers attached to the machine.
#include "host/scenario/parse_sections.h"

namespace simhost::scenario {
namespace {

// "{6F1D2B61-D5A0-11CF-BFC7-444553540000}", braces optional.
bool ParseGuid(std::string text, platform::Guid* guid) {
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
    if (text.size() != 36) return false;
    std::uint8_t bytes[16];
    std::size_t k = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') return false;
            continue;
        }
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[k++] = static_cast<std::uint8_t>(hi * 16 + lo);
        ++i;
    }
    guid->data1 = static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
                  static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
    guid->data2 = static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5]);
    guid->data3 = static_cast<std::uint16_t>(bytes[6] << 8 | bytes[7]);
    for (int j = 0; j < 8; ++j) guid->data4[j] = bytes[8 + j];
    return true;
}

}  // namespace

VirtualController ParseControllerDevice(TableReader& table) {
    VirtualController c;
    if (auto v = table.String("name")) c.name = *v;
    if (auto v = table.String("guid")) {
        if (!ParseGuid(*v, &c.instanceGuid))
            table.Fail("guid", "'" + *v + "' is no GUID like {6F1D2B61-D5A0-11CF-BFC7-444553540000}");
    }
    if (auto v = table.Integer("axes", 0, 8)) c.axes = static_cast<std::uint32_t>(*v);
    if (auto v = table.Integer("buttons", 0, 128)) c.buttons = static_cast<std::uint32_t>(*v);
    if (auto v = table.Integer("hats", 0, 4)) c.hats = static_cast<std::uint32_t>(*v);
    if (auto v = table.Bool("read_fails")) c.readFails = *v;
    return c;
}

TrafficObject ParseTraffic(TableReader& table) {
    TrafficObject t;
    auto id = table.Integer("id", 1, UINT32_MAX);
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
    if (n.kind != NavaidKind::Marker && n.frequencyMhz <= 0.0)
        table.Fail("frequency", "a " + *kind + " needs its frequency in MHz");
    return n;
}

}  // namespace simhost::scenario
