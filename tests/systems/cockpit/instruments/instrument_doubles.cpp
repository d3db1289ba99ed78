/*
 * Stands in for the platform and the neighbouring modules so that instrument code can run in a
 * unit test without a host. Reads of variables, clocks, configuration and the flight model block
 * are answered from the one global g_world, and writes, clicks and sound calls are stored there
 * for the test to check. A test calls Reset first, then sets its inputs through the helpers or
 * directly in g_world, runs the code and looks at what was stored.
 */
#include "tests/systems/cockpit/instruments/instrument_doubles.h"

#include <cstring>

#include "platform/gauge.h"
#include "platform/soundkit.h"
#include "systems/cockpit/instruments/instrument_records.h"
#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/lighting/lighting_records.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/cockpit/seat/camera_seat.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/config/config_folder.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/registry/variable_registry.h"

namespace instrument_test {

World g_world;

namespace {

// Hands out the block inside g_world. Reset assigns g_world in place, so an address fetched
// earlier stays valid and then shows the cleared block.
int GetBlockAddress(void** out) {
    *out = &g_world.block;
    return 0;
}

}  // namespace

void Reset() {
    // Copied once, on the first call, so that call must come before anything changes the light
    // table; later calls restore this copy.
    static const LightTable initialLights = g_lightTable;
    g_world = World{};
    g_instruments = InstrumentState{};
    g_standbyAdi[0] = StandbyAdiState{0};
    g_standbyAdi[1] = StandbyAdiState{1};
    g_warningTone = WarningToneState{};
    g_powerFeed = PowerFeedState{};
    g_lighting = LightingState{};
    g_exteriorLights = ExteriorLightState{};
    g_lightTable = initialLights;
    for (int i = 0; i < kLightRenderIndexes; ++i) {
        g_lightRedraw.created[i] = 1;
        g_lightRedraw.counter[i] = 0;
    }
    g_navReceiver = NavReceiverState{};
    g_tacan = TacanState{};
    g_iffPanel = IffPanelState{};
    g_uhfRadio[0] = UhfRadioState{0};
    g_uhfRadio[1] = UhfRadioState{1};
    g_keyCommands = KeyCommandState{};
    g_input = InputState{};
    g_cameraSeat = CameraSeatState{};
    // Has to follow the World{} assignment above, which would clear it again.
    g_world.shared.eyeInCockpit = 1;
    g_lifeCycle = LifeCycle{};
    // The block is offered by two routes, the getter and the shared state's pointer. Both are set
    // after LifeCycle{} has blanked the record.
    g_lifeCycle.sharedState = &g_world.shared;
    g_lifeCycle.flightModel.GetPRXDATAAddress = GetBlockAddress;
    g_world.shared.prxData = &g_world.block;
}

// Call it after Reset, which would put both routes back.
void WithoutFlightModel() {
    g_lifeCycle.flightModel.GetPRXDATAAddress = nullptr;
    g_world.shared.prxData = nullptr;
}

void SetAVar(avar::Index variable, unit::Index unitIndex, double value) {
    g_world.avars[{variable, unitIndex}] = value;
}

// Degrees and radians are separate entries and ReadAVar converts nothing, so both are stored: a
// pitch of 90 is also kept as about 1.5708.
void SetAttitude(double pitchDeg, double bankDeg) {
    constexpr double kRadiansPerDegree = 0.017453292519943295;
    SetAVar(avar::PLANE_PITCH_DEGREES, unit::Degrees, pitchDeg);
    SetAVar(avar::PLANE_BANK_DEGREES, unit::Degrees, bankDeg);
    SetAVar(avar::PLANE_PITCH_DEGREES, unit::Radians, pitchDeg * kRadiansPerDegree);
    SetAVar(avar::PLANE_BANK_DEGREES, unit::Radians, bankDeg * kRadiansPerDegree);
}

double L(lvar::Index index) { return g_world.lvars[index]; }

}  // namespace instrument_test

using instrument_test::g_world;

LifeCycle g_lifeCycle{};
CameraSeatState g_cameraSeat{};

double ReadLVar(lvar::Index index) { return g_world.lvars[index]; }
void WriteLVar(lvar::Index index, double value) { g_world.lvars[index] = value; }
// A variable never set in exactly this unit reads 0.0; the last parameter is ignored.
double ReadAVar(avar::Index variable, unit::Index unitIndex, std::int32_t) {
    const auto it = g_world.avars.find({variable, unitIndex});
    return it != g_world.avars.end() ? it->second : 0.0;
}

void PlayControlSound(int slot) { g_world.clicks.push_back(slot); }

GeneralFile ReadGeneralFile() { return g_world.general; }
std::optional<MiscFile> ReadMiscFile() { return g_world.misc; }
std::string ConfigFilePath(const char* fileName) { return fileName; }

namespace gauge {
// Knows a single expression, compared character for character. Any other returns false and leaves
// the result untouched.
bool execute_calculator_code(const char* code, double* floatResult, std::int32_t*, const char**) {
    if (std::strcmp(code, "(E:ABSOLUTE TIME, seconds)") != 0) return false;
    *floatResult = g_world.absoluteTime;
    return true;
}
}  // namespace gauge

namespace win {
void GetSystemTime(SystemTime* time) { *time = g_world.utc; }
void GetLocalTime(SystemTime* time) { *time = g_world.local; }
// Only the WCA key of the Audio section can differ from the caller's default. A long value is cut
// to fit: with size 4, "12345" is stored as "123" and 3 is returned.
std::uint32_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                      char* out, std::uint32_t size, const char*) {
    const std::string value =
        std::strcmp(section, "Audio") == 0 && std::strcmp(key, "WCA") == 0 && g_world.wca ? *g_world.wca
                                                                                          : defaultValue;
    std::strncpy(out, value.c_str(), size - 1);
    out[size - 1] = '\0';
    return static_cast<std::uint32_t>(std::strlen(out));
}
}  // namespace win

// The sound kit holds one sound: the tone's.
namespace soundkit {
struct Sound {};
namespace {
Sound g_tone;
// Null never matches, so calls on a tone that failed to open change and record nothing.
bool Ours(Sound* sound) { return sound == &g_tone; }
void Record(const char* action, std::int32_t value = 0, bool loop = false) {
    g_world.sounds.push_back({action, value, loop});
}
}  // namespace

// Recorded before the outcome is known, so a failed attempt shows up in the list too.
Sound* OpenWav(const char* path, int) {
    g_world.openedPath = path;
    Record("open");
    return g_world.toneFileExists ? &g_tone : nullptr;
}
// The tone has no length here: once played it counts as playing until Stop or the test clears the
// flag, looped or not.
bool Play(Sound* sound, bool loop, std::int32_t volume) {
    if (!Ours(sound)) return false;
    g_world.tonePlaying = true;
    Record("play", volume, loop);
    return true;
}
bool SetVolume(Sound* sound, std::int32_t volume) {
    if (!Ours(sound)) return false;
    Record("volume", volume);
    return true;
}
bool IsPlaying(Sound* sound) { return Ours(sound) && g_world.tonePlaying; }
bool Stop(Sound* sound) {
    if (!Ours(sound)) return false;
    g_world.tonePlaying = false;
    Record("stop");
    return true;
}
bool SetPosition(Sound* sound, std::uint32_t bytes) {
    if (!Ours(sound)) return false;
    Record("position", static_cast<std::int32_t>(bytes));
    return true;
}
// Returns null for every argument, so a caller that assigns the result drops its pointer.
Sound* Release(Sound* sound) {
    if (Ours(sound)) Record("release");
    return nullptr;
}
}  // namespace soundkit
