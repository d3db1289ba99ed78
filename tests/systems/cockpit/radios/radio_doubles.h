// Recording doubles of what the radios reach outside themselves: the
// cockpit's L:vars, the simulation variables and the NAV ident, the key
// events, the click sounds, the configuration files, the sound kit, the
// debugger trace, the simulator's magnetic variation and terrain. Reset()
// gives a fresh world and fresh radio and light records.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "interface/shared_state_block.h"
#include "platform/soundkit.h"
#include "systems/core/registry/variable_index.h"

namespace radio_test {

struct KeyEvent {
    std::uint32_t id;
    std::uint32_t value;
    bool operator==(const KeyEvent&) const = default;
};

// One sound of the kit: opened from a file or made from WAV bytes.
struct FakeSound {
    std::string file;                 // "" for a sound from memory
    std::vector<std::uint8_t> image;  // the WAV image of a sound from memory
    bool playing = false;
    bool loop = false;
    bool released = false;
    std::int32_t volume = 0;
    std::uint32_t position = 0;
    std::vector<std::int32_t> plays;  // the volume of each play
};

struct World {
    std::map<int, double> lvars;                  // by L:var number
    std::map<std::pair<int, int>, double> avars;  // by (variable, unit); index 2 for NAV 2's
    std::string navIdent;                         // (A:NAV IDENT:2, String)
    std::vector<KeyEvent> keys;
    std::vector<int> clicks;
    // The pilot client's bytes written: (byte 17 or 19, value), in order.
    std::vector<std::pair<int, std::uint8_t>> squawkWrites;
    std::map<std::string, std::vector<std::uint8_t>> files;  // the configuration folder's
    bool readyToFly = true;
    // The sound kit; which files exist in the simulator's folder.
    std::vector<std::unique_ptr<FakeSound>> sounds;
    std::vector<std::string> soundFiles{"Sound\\OUTERMK.wav", "Sound\\MIDDMK.wav", "Sound\\INNERMK.wav"};
    std::vector<std::string> debugTrace;
    SharedStateBlock shared{};
    // The simulator's functions: magnetic variation (degrees) by position,
    // ground elevation (metres, or none) by position in radians.
    std::function<float(double, double, double)> magvar = [](double, double, double) { return 0.0f; };
    std::function<std::optional<double>(double, double)> terrain;
    int terrainQueries = 0;
};

extern World g_world;

// Fresh doubles and records; the eye in the front seat, not paused.
void Reset();
// The sound opened from the file, or null.
FakeSound* SoundOf(const std::string& file);
// The sounds made from memory, in order.
std::vector<FakeSound*> MemorySounds();

double L(lvar::Index index);
void SetAVar(avar::Index variable, unit::Index unitIndex, double value, int arrayIndex = 0);
// The key events with the id, their values in order.
std::vector<std::uint32_t> KeyValues(std::uint32_t id);

// Little-endian file contents.
void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v);
void Put64(std::vector<std::uint8_t>& bytes, std::size_t at, double v);

}  // namespace radio_test
