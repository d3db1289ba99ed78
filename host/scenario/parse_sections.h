// The section readers of the scenario parser, one per kind of table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/scenario/scenario.h"
#include "host/scenario/toml_reader.h"

namespace simhost::scenario {

void ParseRun(TableReader& table, RunSettings& run, HostConfig& host);
void ParseStart(TableReader& table, StartState& start);
void ParseEnvironment(TableReader& table, Environment& environment);
void ParseWithhold(TableReader& table, Withhold& withhold);
void ParseInitial(TableReader& table, std::vector<std::pair<std::string, double>>& initial);
void ParseFiles(TableReader& table, const std::filesystem::path& baseDir, std::vector<InstalledFile>& files);
void ParseRecord(TableReader& table, RecordSettings& record, HostConfig& host);
TrafficObject ParseTraffic(TableReader& table);
Navaid ParseNavaid(TableReader& table);
Terrain ParseTerrain(TableReader& table);
PilotClient ParsePilotClient(TableReader& table);
VirtualController ParseControllerDevice(TableReader& table);
TimelineEntry ParseAt(TableReader& table);
Expectation ParseExpect(TableReader& table);

// A path that lands inside DIR: relative, of plain components only.
bool IsSafeRelativePath(const std::string& path);
// The value of a hex digit, -1 for any other character.
int HexDigit(char c);
// "01 00 ff" (whitespace between bytes optional); false when malformed.
bool ParseHex(std::string_view text, std::vector<std::uint8_t>* bytes);
// A variable as the scenario names it: "A:NAME[:i], unit", "L:NAME" or
// "B:field[i]", with `prefixes` the letters allowed here. Throws otherwise.
VariableRef VariableName(const std::string& name, int line, std::string_view prefixes,
                         const std::string& what);

}  // namespace simhost::scenario
