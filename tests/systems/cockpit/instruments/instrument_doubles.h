// Recording doubles of what the instruments reach outside themselves: the
// cockpit's L:vars, the simulation variables and the calculator, the click
// sounds, the configuration files, the system clock, the sound kit and the
// flight model's data block. Reset() gives a fresh world and fresh records.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "interface/prx_data_block.h"
#include "interface/shared_state_block.h"
#include "platform/win.h"
#include "systems/core/config/general_file.h"
#include "systems/core/config/misc_file.h"
#include "systems/core/registry/variable_index.h"

namespace instrument_test {

struct SoundCall {
    std::string action;  // "open", "play", "volume", "stop", "position", "release"
    std::int32_t value;  // the volume or position; 0 otherwise
    bool loop;
    bool operator==(const SoundCall&) const = default;
};

struct World {
    std::map<int, double> lvars;                  // by L:var number; never written reads 0
    std::map<std::pair<int, int>, double> avars;  // by (variable, unit); never set reads 0
    std::vector<int> clicks;
    GeneralFile general;             // what ReadGeneralFile finds
    std::optional<MiscFile> misc;    // what ReadMiscFile finds
    std::optional<std::string> wca;  // audio.cfg's [Audio] WCA, when given
    double absoluteTime = 0.0;       // (E:ABSOLUTE TIME, seconds)
    win::SystemTime utc{};
    win::SystemTime local{};
    // The sound kit: whether the tone's file opens, and what was asked of it.
    bool toneFileExists = true;
    bool tonePlaying = false;
    std::vector<SoundCall> sounds;
    std::string openedPath;
    // The flight model's data block, handed out through its export.
    PrxDataBlock block{};
    SharedStateBlock shared{};
};

extern World g_world;

// Fresh doubles and fresh instrument, lighting, radio and input records; the
// shared state block is in place (no pause, the eye in the cockpit).
void Reset();

// ZR5B_mod absent: no block, and no export that hands one out.
void WithoutFlightModel();

// The aircraft's attitude in degrees, read by the instruments in degrees
// and radians.
void SetAttitude(double pitchDeg, double bankDeg);
void SetAVar(avar::Index variable, unit::Index unitIndex, double value);
double L(lvar::Index index);

}  // namespace instrument_test
