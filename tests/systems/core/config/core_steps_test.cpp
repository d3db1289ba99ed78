// The light setter, the initial cockpit state, the trim-slider settings and
// the air-starter menu command on the module's records, with the variables,
// lights, click sounds and files they reach replaced by recording doubles.
#include <gtest/gtest.h>

#include <cmath>

#include "interface/sys_exports.h"
#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/panel/setup_panel_state.h"
#include "systems/core/config/config_files.h"
#include "systems/core/config/config_records.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/exports/export_records.h"
#include "tests/systems/core/step_doubles.h"

namespace {

using step_doubles::g_world;

class CoreSteps : public testing::Test {
protected:
    void SetUp() override { step_doubles::Reset(); }
};

// A change recomputes the light once; the same value again does nothing; a
// NaN always counts as a change; a light outside the table is ignored.
TEST_F(CoreSteps, SetLightValueUpdatesALightOncePerChange) {
    EXPECT_EQ(SetLightValue(10, 1.0f), 1);
    EXPECT_EQ(SetLightValue(10, 1.0f), 1);
    EXPECT_EQ(SetLightValue(10, 0.5f), 1);
    EXPECT_EQ(SetLightValue(53, std::nanf("")), 1);
    EXPECT_EQ(SetLightValue(53, std::nanf("")), 1);
    EXPECT_EQ(SetLightValue(54, 1.0f), 1);
    EXPECT_EQ(SetLightValue(-1, 1.0f), 1);
    EXPECT_EQ(g_world.updatedLights, (std::vector<int>{10, 10, 53, 53}));
    EXPECT_EQ(g_lightTable.values[10], 0.5f);
}

// Standing on the ground with no cart connected the menu connects the
// ground cart and the chocks as it toggles the air starter; a cart already
// connected stays as it is.
TEST_F(CoreSteps, AirStarterConnectsTheGroundCart) {
    g_world.avars[avar::SIM_ON_GROUND] = 1.0;
    g_world.avars[avar::GROUND_VELOCITY] = 3.0;
    OnAddonMenuCommand(49);
    EXPECT_EQ(g_setupPanel.gpuH, 1);
    EXPECT_EQ(g_setupPanel.chocks, 1);
    EXPECT_EQ(g_customInput.airStarter, 1);

    step_doubles::Reset();
    g_world.avars[avar::SIM_ON_GROUND] = 1.0;
    g_setupPanel.gpuP = 1;
    OnAddonMenuCommand(49);
    EXPECT_EQ(g_setupPanel.gpuH, 0);
    EXPECT_EQ(g_setupPanel.chocks, 0);
    EXPECT_EQ(g_customInput.airStarter, 1);

    g_world.avars[avar::SIM_ON_GROUND] = 0.0;  // in the air
    g_setupPanel.gpuP = 0;
    OnAddonMenuCommand(49);
    EXPECT_EQ(g_setupPanel.gpuH, 0);
    EXPECT_EQ(g_customInput.airStarter, 0);
}

TEST_F(CoreSteps, MenuIdsWithoutAnItemDoNothing) {
    g_world.avars[avar::SIM_ON_GROUND] = 1.0;
    for (int id : {48, 52, 53, 56, 57}) OnAddonMenuCommand(id);
    EXPECT_EQ(g_customInput.airStarter, 0);
    EXPECT_EQ(g_customInput.starterSelection, 1);
    EXPECT_TRUE(g_world.generalWrites.empty());
    EXPECT_EQ(g_controlInputs.afterburnerDetent, 85.0);
}

// The file's flag is taken with the sliders; without a usable file the
// flag keeps its value.
TEST_F(CoreSteps, LoadMiscSettingsTakesTheFlagOnlyFromAFile) {
    g_world.misc = MiscFile{{0.25, 0.75}, 1, 90, 270};
    LoadMiscSettings();
    EXPECT_EQ(g_customInput.miscFlag, 1);
    g_world.misc.reset();
    LoadMiscSettings();
    EXPECT_EQ(g_customInput.miscFlag, 1);
    EXPECT_EQ(CustomInput(1, -1000), 0.0);
}

// The bound flap commands are tested down (13), up (11), one (12); the
// last active one wins, and up and one click in the eye's seat.
TEST_F(CoreSteps, InitialStateSetsTheFlapLeverFromItsBoundCommands) {
    struct Case {
        std::vector<int> held;
        double lever;
        std::vector<int> clicks;
    };
    const Case cases[] = {
        {{}, 5.0, {}},  // left as it was
        {{13}, 2.0, {}},
        {{11}, 0.0, {0, 107}},
        {{12}, 1.0, {0, 107}},
        {{13, 12}, 1.0, {0, 107}},
        {{13, 11, 12}, 1.0, {0, 107, 0, 107}},
    };
    for (const Case& c : cases) {
        step_doubles::Reset();
        g_world.lvars[lvar::FLAP_LEVER] = 5.0;
        for (int command : c.held) g_keyCommands.held[command] = 1;
        ApplyInitialCockpitState();
        EXPECT_EQ(g_world.lvars[lvar::FLAP_LEVER], c.lever) << c.held.size();
        EXPECT_EQ(g_world.clicks, c.clicks) << c.held.size();
    }
}

// The compass and gear-handle lights go out (a NaN is not out); then every
// light is recomputed, the fuel choice is handed over once more and the
// ambient attenuation is kept; all of it once.
TEST_F(CoreSteps, InitialStateLightsFuelAndAmbientOnce) {
    g_lightTable.values[47] = std::nanf("");
    g_lightTable.values[48] = 0.0f;
    g_setupPanel.fuelRead = 1;
    g_world.ambientPercent = 50.0;
    g_world.avars[avar::GEAR_HANDLE_POSITION] = 0.0;
    ApplyInitialCockpitState();
    EXPECT_EQ(g_lightTable.values[47], 0.0f);
    EXPECT_EQ(g_world.updatedLights, std::vector<int>{47});
    EXPECT_EQ(g_world.allLightsUpdates, 1);
    EXPECT_EQ(g_setupPanel.fuelRead, 0);
    EXPECT_EQ(g_initialCockpit.ambientAttenuation, -50.0);  // the double's mark of 50 percent
    EXPECT_EQ(g_world.lvars[lvar::GEAR_LEVER], 0.0);
    EXPECT_TRUE(g_initialCockpit.done);

    g_setupPanel.fuelRead = 1;
    g_lightTable.values[48] = 1.0f;
    ApplyInitialCockpitState();
    EXPECT_EQ(g_setupPanel.fuelRead, 1);
    EXPECT_EQ(g_lightTable.values[48], 1.0f);
    EXPECT_EQ(g_world.allLightsUpdates, 1);
}

}  // namespace
