// Recording doubles of what the core's configuration, menu, light and
// initial-state steps call: the variables, the lights, the click sounds and
// the configuration files. Reset() gives a fresh simulator and fresh
// module records.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "systems/core/config/general_file.h"
#include "systems/core/config/misc_file.h"
#include "systems/core/registry/variable_index.h"

namespace step_doubles {

struct World {
    std::map<int, double> lvars;  // by L:var number; a name never written reads 0
    std::map<int, double> avars;  // by simulation-variable index
    std::vector<int> updatedLights;
    int allLightsUpdates = 0;
    std::vector<int> clicks;
    GeneralFile general;            // what ReadGeneralFile finds
    std::optional<MiscFile> misc;   // what ReadMiscFile finds
    double ambientPercent = 100.0;  // what ReadAmbientPercent reads
    struct GeneralWrite {
        std::uint8_t readyToFly;
        double detent;
        std::int32_t clockMode;
    };
    std::vector<GeneralWrite> generalWrites;
};

extern World g_world;

// Fresh doubles and fresh module records.
void Reset();

}  // namespace step_doubles
