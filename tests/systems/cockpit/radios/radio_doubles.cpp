/*
 * Stands in for the simulator, the settings files and the sound library, so that the radio code
 * runs in a test without them. Everything goes through g_world: a test puts variables, files and
 * terrain there, the code under test calls the functions defined here, and these read those inputs
 * or record clicks, key events and sounds for the test to check. Reset has to run before each
 * test, since it clears g_world together with the global records of the radios, the lights and the
 * life cycle.
 */
#include "tests/systems/cockpit/radios/radio_doubles.h"

#include <cstring>

#include "platform/files.h"
#include "platform/gauge.h"
#include "platform/win.h"
#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/lighting/lighting_records.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/cockpit/seat/camera_seat.h"
#include "systems/core/config/config_folder.h"
#include "systems/core/config/general_file.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/registry/variable_registry.h"

namespace radio_test {

World g_world;

namespace {

float Magvar(const simfn::LatLonAltF64* p) {
    return g_world.magvar(p->latitudeDeg, p->longitudeDeg, p->altitudeM);
}

// Returns 1.0 when the height is known and 0.0 otherwise, in which case surface and elevation are
// left as the caller had them. Queries are counted before either check, failed ones included.
double Ground(double lat, double lon, std::int32_t, std::int32_t* surface, double* elevation, double*,
              simfn::Float64Vector3*, std::int32_t*) {
    ++g_world.terrainQueries;
    if (!g_world.terrain) return 0.0;
    const std::optional<double> h = g_world.terrain(lat, lon);
    if (!h) return 0.0;
    *surface = 0;
    *elevation = *h;
    return 1.0;
}

}  // namespace

void Reset() {
    // Copied once, at the first call in the process, so that call must come before anything
    // changes the table. Each later Reset restores this copy.
    static const LightTable initialLights = g_lightTable;
    // Destroys the fake sounds, so a pointer from SoundOf or MemorySounds must not be used past
    // this line. The receiver's record with its sound handles is renewed below for the same
    // reason.
    g_world = World{};
    g_lightTable = initialLights;
    for (int i = 0; i < kLightRenderIndexes; ++i) {
        g_lightRedraw.created[i] = 1;
        g_lightRedraw.counter[i] = 0;
    }
    g_lighting = LightingState{};
    g_uhfRadio[0] = UhfRadioState{0};
    g_uhfRadio[1] = UhfRadioState{1};
    g_uhfRadio[0].presetKhz[0] = 225000;
    g_uhfRadio[0].hasCom = 1;
    g_uhfRadio[1].presetKhz[1] = 226000;
    g_navReceiver = NavReceiverState{};
    g_markerTest[0] = g_markerTest[1] = 0;
    g_iffPanel = IffPanelState{};
    g_tacan = TacanState{};
    g_terrainSight = TerrainSightResult{};
    g_cameraSeat = CameraSeatState{};
    g_lifeCycle = LifeCycle{};
    // Points into g_world, which Reset assigns in place, so the address does not change from test
    // to test.
    g_lifeCycle.sharedState = &g_world.shared;
    g_world.shared.eyeInCockpit = 1;
    g_lifeCycle.simulator.fe_get_magvar64 = Magvar;
    g_lifeCycle.simulator.terrain_get_ground_elevation = Ground;
}

// Skips released sounds, so after a reload it finds the newly opened one, and gives null when none
// is open.
FakeSound* SoundOf(const std::string& file) {
    for (const auto& s : g_world.sounds)
        if (s->file == file && !s->released) return s.get();
    return nullptr;
}

// In-memory sounds are known by their empty file name. They come in order of creation, released
// ones included, so back() is the newest.
std::vector<FakeSound*> MemorySounds() {
    std::vector<FakeSound*> out;
    for (const auto& s : g_world.sounds)
        if (s->file.empty()) out.push_back(s.get());
    return out;
}

double L(lvar::Index index) { return g_world.lvars[index]; }

void SetAVar(avar::Index variable, unit::Index unitIndex, double value, int arrayIndex) {
    // Variable and array index are packed into one number, so variable 10 at index 2 is 82; this
    // keeps entries apart for indexes 0 to 7. The unit is part of the key too: a value set in
    // degrees is not found when read in radians.
    g_world.avars[{variable * 8 + arrayIndex, unitIndex}] = value;
}

std::vector<std::uint32_t> KeyValues(std::uint32_t id) {
    std::vector<std::uint32_t> out;
    for (const KeyEvent& k : g_world.keys)
        if (k.id == id) out.push_back(k.value);
    return out;
}

// Grows the buffer with zeros when it is too short and writes in the byte order of the host.
void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
    if (bytes.size() < at + 4) bytes.resize(at + 4);
    std::memcpy(bytes.data() + at, &v, 4);
}

void Put64(std::vector<std::uint8_t>& bytes, std::size_t at, double v) {
    if (bytes.size() < at + 8) bytes.resize(at + 8);
    std::memcpy(bytes.data() + at, &v, 8);
}

}  // namespace radio_test

using radio_test::FakeSound;
using radio_test::g_world;

LifeCycle g_lifeCycle{};
CameraSeatState g_cameraSeat{};

double ReadLVar(lvar::Index index) { return g_world.lvars[index]; }
void WriteLVar(lvar::Index index, double value) { g_world.lvars[index] = value; }
double ReadAVar(avar::Index variable, unit::Index unitIndex, std::int32_t arrayIndex) {
    const auto it = g_world.avars.find({variable * 8 + arrayIndex, unitIndex});
    // A variable the test has not set in this unit and at this index reads as 0.
    return it != g_world.avars.end() ? it->second : 0.0;
}

void PlayControlSound(int slot) { g_world.clicks.push_back(slot); }
void WriteTransponderState(std::uint8_t state) { g_world.squawkWrites.emplace_back(17, state); }
void WriteIdentRequest() { g_world.squawkWrites.emplace_back(19, 1); }

GeneralFile ReadGeneralFile() {
    GeneralFile file;
    file.exists = true;
    file.readyToFly = g_world.readyToFly ? 1 : 0;
    return file;
}

// Returns the bare name, so files are stored in g_world.files under their names alone.
std::string ConfigFilePath(const char* fileName) { return fileName; }

// Returns the number of bytes copied, fewer than size for a short file, or -1 when there is none.
// Bytes of the buffer past that number are not touched.
long ReadConfigFilePrefix(const char* fileName, void* buffer, std::size_t size) {
    const auto it = g_world.files.find(fileName);
    if (it == g_world.files.end()) return -1;
    const std::size_t n = std::min(size, it->second.size());
    std::memcpy(buffer, it->second.data(), n);
    return static_cast<long>(n);
}

namespace files {
bool ReadAll(const std::string& path, std::vector<std::uint8_t>& out) {
    const auto it = g_world.files.find(path);
    if (it == g_world.files.end()) return false;
    out = it->second;
    return true;
}
}  // namespace files

namespace win {
void OutputDebugString(const char* text) { g_world.debugTrace.emplace_back(text); }
}  // namespace win

namespace gauge {
void trigger_key_event(std::uint32_t eventId, std::uint32_t value) {
    g_world.keys.push_back({eventId, value});
}
bool execute_calculator_code(const char* code, double*, std::int32_t*, const char** stringResult) {
    // Only this exact expression is answered; anything else fails and leaves the result pointer
    // alone.
    if (std::strcmp(code, "(A:NAV IDENT:2, String)") != 0) return false;
    *stringResult = g_world.navIdent.c_str();
    return true;
}
}  // namespace gauge

namespace soundkit {
struct Sound {
    FakeSound fake;
};
namespace {
// Finds the fake behind a handle by comparing addresses. Null, unknown and released handles give
// null, which makes the calls below report failure or 0.
FakeSound* Live(Sound* sound) {
    for (const auto& s : g_world.sounds)
        if (reinterpret_cast<Sound*>(s.get()) == sound && !s->released) return s.get();
    return nullptr;
}
// g_world owns the sound. The handle is the address of the object itself, so it stays the same
// when the list grows.
Sound* Add(std::unique_ptr<FakeSound> s) {
    g_world.sounds.push_back(std::move(s));
    return reinterpret_cast<Sound*>(g_world.sounds.back().get());
}
}  // namespace

// Opens only files the test lists in soundFiles, which is how a missing sound is played out.
Sound* OpenWav(const char* path, int) {
    bool exists = false;
    for (const std::string& f : g_world.soundFiles) exists = exists || f == path;
    if (!exists) return nullptr;
    auto s = std::make_unique<FakeSound>();
    s->file = path;
    return Add(std::move(s));
}
Sound* CreateFromMemory(const void* wav, std::size_t size) {
    auto s = std::make_unique<FakeSound>();
    const auto* bytes = static_cast<const std::uint8_t*>(wav);
    s->image.assign(bytes, bytes + size);
    return Add(std::move(s));
}
// Records the volume of every call, so a test can count the starts. The position is left as it
// was.
bool Play(Sound* sound, bool loop, std::int32_t volume) {
    FakeSound* s = Live(sound);
    if (s == nullptr) return false;
    s->playing = true;
    s->loop = loop;
    s->volume = volume;
    s->plays.push_back(volume);
    return true;
}
bool SetVolume(Sound* sound, std::int32_t volume) {
    FakeSound* s = Live(sound);
    if (s == nullptr) return false;
    s->volume = volume;
    return true;
}
bool IsPlaying(Sound* sound) {
    FakeSound* s = Live(sound);
    return s != nullptr && s->playing;
}
// Does not rewind; the position goes back to 0 only if the caller sets it.
bool Stop(Sound* sound) {
    FakeSound* s = Live(sound);
    if (s == nullptr) return false;
    s->playing = false;
    return true;
}
std::uint32_t GetPosition(Sound* sound) {
    FakeSound* s = Live(sound);
    return s != nullptr ? s->position : 0;
}
bool SetPosition(Sound* sound, std::uint32_t bytes) {
    FakeSound* s = Live(sound);
    if (s == nullptr) return false;
    s->position = bytes;
    return true;
}
// Only marks the sound, so tests can still inspect it. The null result lets a caller clear its
// handle in the same statement.
Sound* Release(Sound* sound) {
    if (FakeSound* s = Live(sound)) s->released = true;
    return nullptr;
}
}  // namespace soundkit
