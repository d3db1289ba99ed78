/*
 * Turns TOML text into a Scenario, or into one error line that names the file. LoadScenario reads
 * the file and hands its text to ParseScenario, which parses the TOML and lets ParseDocument pass
 * each table to its section parser through a TableReader. The section parsers report trouble by
 * throwing, and ParseScenario turns the exception into the message and a false result. Rules that
 * span several tables are tested last, when the whole document is in the model. The caller's
 * Scenario is assigned only on success.
 */
#include "host/scenario/parser.h"

#include "host/scenario/parse_sections.h"
#include "host/scenario/source_file.h"

namespace simhost::scenario {
namespace {

// Each [[name]] entry through `parse`.
template <typename Parse>
void ForEachEntry(const toml::node& node, const std::string& name, Parse parse) {
    const std::string what = "[[" + name + "]]";
    for (const auto& entry : ArrayOf(node, what)) {
        // Each entry has a reader of its own, so the Finish below judges the keys of that entry
        // alone.
        TableReader table(TableOf(entry, what), what);
        parse(table);
        table.Finish();
    }
}

// Controller input goes to a declared device, within its buttons and hats.
// A scenario that declares none but gives controller input has one
// controller of the default kind.
void CheckControllerActions(Scenario& s) {
    auto& devices = s.host.controllers;
    for (const auto& entry : s.timeline) {
        for (const auto& action : entry.actions) {
            const auto* c = std::get_if<ControllerAction>(&action.body);
            if (!c) continue;
            // The default controller is added at the first controller action, so a scenario
            // without such input keeps an empty list. The list then holds one device, and input
            // for device 2 fails the test below.
            if (devices.empty()) devices.emplace_back();
            const ControllerInput& in = c->input;
            const std::string device = "controller device " + std::to_string(in.device);
            if (static_cast<std::size_t>(in.device) > devices.size())
                throw ScenarioError{action.line, device + " is not declared ([[controller]] declares " +
                                                     std::to_string(devices.size()) + ")"};
            // Devices are numbered from 1 in the scenario and from 0 in the list: device 1 is
            // devices[0].
            const VirtualController& d = devices[static_cast<std::size_t>(in.device - 1)];
            // The highest number allowed equals the count: with 32 buttons, 32 passes and 33
            // fails. Hats follow the same rule.
            if (in.button && static_cast<std::uint32_t>(*in.button) > d.buttons)
                throw ScenarioError{action.line, device + " has " + std::to_string(d.buttons) + " buttons"};
            if (in.hat && static_cast<std::uint32_t>(*in.hat) > d.hats)
                throw ScenarioError{action.line, device + " has " + std::to_string(d.hats) + " hats"};
        }
    }
}

void ParseDocument(const toml::table& doc, const std::filesystem::path& baseDir, Scenario& s) {
    TableReader root(doc, "the scenario");
    // A section that is absent is skipped without a call to its parser, so the model keeps its
    // defaults. Take also marks the key as known to the root reader.
    const auto section = [&](std::string_view key, auto parse) {
        if (const toml::node* node = root.Take(key)) {
            const std::string what = "[" + std::string(key) + "]";
            TableReader table(TableOf(*node, what), what);
            parse(table);
            table.Finish();
        }
    };
    HostConfig& h = s.host;
    section("run", [&](TableReader& t) { ParseRun(t, s.run, h); });
    section("start", [&](TableReader& t) { ParseStart(t, h.start); });
    section("environment", [&](TableReader& t) { ParseEnvironment(t, h.environment); });
    section("withhold", [&](TableReader& t) { ParseWithhold(t, h.withhold); });
    section("initial", [&](TableReader& t) { ParseInitial(t, h.initial); });
    // The three file tables share one parser and one base folder, the folder of the scenario file;
    // they differ only in the list they fill.
    section("files", [&](TableReader& t) { ParseFiles(t, baseDir, h.configFiles); });
    section("sim_files", [&](TableReader& t) { ParseFiles(t, baseDir, h.simFiles); });
    section("roaming_files", [&](TableReader& t) { ParseFiles(t, baseDir, h.roamingFiles); });
    section("record", [&](TableReader& t) { ParseRecord(t, s.record, h); });
    section("terrain", [&](TableReader& t) { h.terrain = ParseTerrain(t); });
    section("pilot_client", [&](TableReader& t) { h.pilotClient = ParsePilotClient(t); });
    const auto entries = [&](std::string_view key, auto parse) {
        if (const toml::node* node = root.Take(key)) ForEachEntry(*node, std::string(key), parse);
    };
    // Entries are appended in document order.
    entries("traffic", [&](TableReader& t) { h.traffic.push_back(ParseTraffic(t)); });
    entries("navaid", [&](TableReader& t) { h.navaids.push_back(ParseNavaid(t)); });
    entries("controller", [&](TableReader& t) { h.controllers.push_back(ParseControllerDevice(t)); });
    entries("at", [&](TableReader& t) { s.timeline.push_back(ParseAt(t)); });
    entries("expect", [&](TableReader& t) { s.expectations.push_back(ParseExpect(t)); });
    // Comes after every Take, because a top-level key not taken by then counts as unknown.
    root.Finish();
    // Needs both the controllers and the timeline complete; run any earlier, it could miss a
    // declared device and add a default one instead.
    CheckControllerActions(s);
}

// Builds "flight.toml:12: message"; a line of 0 or less is left out, giving "flight.toml:
// message".
std::string Located(const std::string& file, int line, std::string_view message) {
    return file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + std::string(message);
}

}  // namespace

bool ParseScenario(std::string_view text, const std::filesystem::path& file, Scenario* out,
                   std::string* error) {
    // Filled locally and moved to *out at the end, so a document that fails halfway leaves *out
    // untouched.
    Scenario s;
    s.file = file.string();
    try {
        const toml::table doc = toml::parse(text, s.file);
        ParseDocument(doc, file.parent_path(), s);
    } catch (const toml::parse_error& e) {
        *error = Located(s.file, static_cast<int>(e.source().begin.line), e.description());
        return false;
    } catch (const ScenarioError& e) {
        *error = Located(s.file, e.line, e.message);
        return false;
    }
    *out = std::move(s);
    return true;
}

bool LoadScenario(const std::filesystem::path& file, Scenario* out, std::string* error) {
    std::string text;
    // A file that cannot be read has no line to point to, so this message carries only the path
    // and the reason.
    const SourceRead read = ReadSourceFile(file, &text);
    if (read != SourceRead::Ok) {
        *error = file.string() + ": cannot read the scenario file" + SourceReadReason(read);
        return false;
    }
    return ParseScenario(text, file, out, error);
}

}  // namespace simhost::scenario
