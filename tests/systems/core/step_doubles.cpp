// The doubles of step_doubles.h, standing in for the module's registry,
// lighting, click sounds and configuration-file readers.
#include "tests/systems/core/step_doubles.h"

#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/panel/setup_panel_state.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/config/audio_config.h"
#include "systems/core/config/config_folder.h"
#include "systems/core/config/config_records.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/events/event_records.h"
#include "systems/core/exports/export_records.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/registry/variable_registry.h"

namespace step_doubles {

// One record shared by all the doubles below: a test fills in what the steps should read, runs
// them, then inspects what they wrote.
World g_world;

void Reset() {
    g_world = World{};
    g_controlInputs = ControlInputs{};
    g_initialCockpit = InitialCockpitState{};
    g_keyCommands = KeyCommandState{};
    g_customEventLatches = CustomEventLatches{};
    g_customInput = CustomInputState{};
    g_input = InputState{};
    g_setupPanel = SetupPanelState{};
    g_lightTable = LightTable{};
}

}  // namespace step_doubles

using step_doubles::g_world;

LifeCycle g_lifeCycle{};
LightTable g_lightTable{};

// The map's operator[] inserts a zero for an absent key, so reading also adds an entry; check
// values rather than the size of lvars.
double ReadLVar(lvar::Index index) { return g_world.lvars[index]; }
void WriteLVar(lvar::Index index, double value) { g_world.lvars[index] = value; }
// Unit and index are ignored: whatever unit a step asks for, it gets the number stored under the
// variable, unconverted.
double ReadAVar(avar::Index variable, unit::Index, std::int32_t) { return g_world.avars[variable]; }

// Repeats are kept and stay in call order, so a test can detect a light updated twice.
void UpdateLight(int light) { g_world.updatedLights.push_back(light); }
void UpdateAllLights() { ++g_world.allLightsUpdates; }
void PlayControlSound(int slot) { g_world.clicks.push_back(slot); }

// The bare name comes back, with no folder in front.
std::string ConfigFilePath(const char* fileName) { return fileName; }
GeneralFile ReadGeneralFile() { return g_world.general; }
// Success is reported every time, and general stays unchanged: a later ReadGeneralFile still
// returns what the test put there.
bool WriteGeneralFile(std::uint8_t readyToFly, double detent, std::int32_t clockMode) {
    g_world.generalWrites.push_back({readyToFly, detent, clockMode});
    return true;
}
std::optional<MiscFile> ReadMiscFile() { return g_world.misc; }
double ReadAmbientPercent(const std::string&) { return g_world.ambientPercent; }
// Marks which ambient volume the attenuation came from.
double AmbientAttenuation(double ambientPercent) { return -ambientPercent; }
