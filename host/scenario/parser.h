// Reading a scenario file into its model. Every message names the file and
// the line: "flight.toml:12: unknown key 'durration' in [run]".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "host/scenario/scenario.h"

namespace simhost::scenario {

bool LoadScenario(const std::filesystem::path& file, Scenario* out, std::string* error);
// The same from text; `file` names it in messages and anchors relative paths.
bool ParseScenario(std::string_view text, const std::filesystem::path& file, Scenario* out,
                   std::string* error);

}  // namespace simhost::scenario
