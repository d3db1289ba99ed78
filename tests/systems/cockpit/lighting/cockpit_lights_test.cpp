// The cockpit lights of every frame (canopy lights, the lighting levels
// that the 3-D cockpit reads) and the light switches and knobs of both
// seats, on the lighting records with the L:vars and clicks recorded.
#include <gtest/gtest.h>

#include <vector>

#include "systems/cockpit/lighting/cockpit_lights.h"
#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/lighting/lighting_actions.h"
#include "systems/cockpit/lighting/lighting_records.h"
#include "tests/systems/cockpit/lighting/recording_cockpit.h"

namespace {

using lighting_test::g_recording;
using Writes = std::vector<std::pair<lvar::Index, double>>;

// The brightness is stored apart from the light's entry in values: a light can have the value 0
// while this still reads 1.0, so the tests check the two separately.
float Brightness(int light) { return g_lightTable.records[light].brightness; }

class CockpitLightsTest : public testing::Test {
protected:
    // The records are globals, so they are put back before each test. The tests count on what this
    // leaves, such as the rear instrument knob at 0 and both index rheostats at 100.
    void SetUp() override { lighting_test::ResetCockpit(); }
    // Sets how far each canopy is open, in percent; index 0 is the front one and 1 the rear.
    static void Canopy(double front, double rear) {
        g_recording.simVars[{avar::EXIT_OPEN, 0}] = front;
        g_recording.simVars[{avar::EXIT_OPEN, 1}] = rear;
    }
};

TEST_F(CockpitLightsTest, WithoutPowerAnOpenCanopyChangesNeitherCanopyLight) {
    Canopy(100.0, 100.0);
    SyncCockpitLights();
    EXPECT_EQ(g_lightTable.values[13], 0.0f);
    EXPECT_EQ(g_lightTable.values[33], 0.0f);
    EXPECT_EQ(Brightness(13), 1.0f);  // still the table's initial brightness
    EXPECT_EQ(Brightness(33), 1.0f);
}

TEST_F(CockpitLightsTest, AnOpenCanopyLightsBothCanopyLightsTheRearOneDimmed) {
    // One of the two canopy supplies is enough: here only B is up, in the closed-canopy test only
    // A.
    g_lighting.canopyPowerB = 28.0;
    g_lighting.dimFront = 1;
    g_lighting.dimRear = 1;
    g_lightRedraw.created[0] = 1;
    Canopy(0.0, 0.5);  // the rear canopy 0.5 percent open reads as closed
    SyncCockpitLights();
    EXPECT_EQ(g_lightTable.values[33], 0.0f);
    EXPECT_EQ(g_lightRedraw.counter[0], 0);
    // The front canopy stays shut, yet both lights must come on: either canopy being open is
    // enough. At 1 percent it already counts as open.
    Canopy(0.0, 1.0);
    SyncCockpitLights();
    EXPECT_EQ(g_lightTable.values[13], 1.0f);
    EXPECT_EQ(Brightness(13), 0.5f);
    EXPECT_EQ(g_lightTable.values[33], 1.0f);
    EXPECT_EQ(Brightness(33), 0.5f);
    // Both lights changed in this one sync, which leaves the counter at 2; the sync before, with
    // nothing changed, left it at 0.
    EXPECT_EQ(g_lightRedraw.counter[0], 2);
}

TEST_F(CockpitLightsTest, AClosedCanopyShowsTheLightsOnlyUnderTest) {
    g_lighting.canopyPowerA = 115.0;
    // Only the rear test is on, so light 33 comes on and light 13 must stay off, which shows that
    // each seat's test reaches its own canopy light alone.
    g_lighting.testRear = 1;
    SyncCockpitLights();
    EXPECT_EQ(g_lightTable.values[13], 0.0f);
    EXPECT_EQ(g_lightTable.values[33], 1.0f);
    EXPECT_EQ(Brightness(33), 1.0f);
}

TEST_F(CockpitLightsTest, TheSixLightingLevelsFollowTheKnobsWhilePowered) {
    // Six different positions, so that a level taken from the wrong knob or seat shows up in the
    // writes.
    g_lighting.knobs[kConsoleFront] = 10.0f;
    g_lighting.knobs[kInstrumentFront] = 20.0f;
    g_lighting.knobs[kFloodFront] = 30.0f;
    g_lighting.knobs[kConsoleRear] = 40.0f;
    g_lighting.knobs[kInstrumentRear] = 50.0f;
    g_lighting.knobs[kFloodRear] = 60.0f;
    SyncCockpitLights();
    // An unpowered level is written as 0, not skipped; otherwise the cockpit would keep showing
    // the last powered level. The comparison also fixes the order: flood, console, instrument,
    // front before rear.
    EXPECT_EQ(g_recording.writes, (Writes{{lvar::ZR5FRONTFLOOD, 0.0}, {lvar::ZR5REARFLOOD, 0.0},
                                          {lvar::ZR5FRONTCONS, 0.0}, {lvar::ZR5REARCONS, 0.0},
                                          {lvar::ZR5FRONTINST, 0.0}, {lvar::ZR5REARINST, 0.0}}));
    g_recording.writes.clear();
    g_lighting.floodPower = 115.0;
    g_lighting.consoleInstrumentPower = 115.0;
    SyncCockpitLights();
    EXPECT_EQ(g_recording.writes, (Writes{{lvar::ZR5FRONTFLOOD, 30.0}, {lvar::ZR5REARFLOOD, 60.0},
                                          {lvar::ZR5FRONTCONS, 10.0}, {lvar::ZR5REARCONS, 40.0},
                                          {lvar::ZR5FRONTINST, 20.0}, {lvar::ZR5REARINST, 50.0}}));
}

// The simulator's all-lights toggle keeps unpowered flood lights on until
// the first frame with flood power.
TEST_F(CockpitLightsTest, TheAllLightsOverrideHoldsTheFloodLevelsUntilFloodPowerArrives) {
    g_lighting.allLightsOverride = 1;
    g_lighting.knobs[kFloodFront] = 50.0f;
    g_lighting.knobs[kFloodRear] = 50.0f;
    SyncCockpitLights();
    EXPECT_EQ(g_recording.writes[0], std::make_pair(lvar::ZR5FRONTFLOOD, 50.0));
    EXPECT_EQ(g_recording.writes[1], std::make_pair(lvar::ZR5REARFLOOD, 50.0));
    g_lighting.floodPower = 115.0;
    SyncCockpitLights();
    EXPECT_EQ(g_lighting.allLightsOverride, 0);
    // With the override cleared by the powered frame, losing power again must give 0 and not bring
    // back the knob's 50.
    g_lighting.floodPower = 0.0;
    g_recording.writes.clear();
    SyncCockpitLights();
    EXPECT_EQ(g_recording.writes[0], std::make_pair(lvar::ZR5FRONTFLOOD, 0.0));
}

TEST_F(CockpitLightsTest, KnobsStepByFiveWithinTheirRangeAndAlwaysWriteTheirPosition) {
    // The first step goes from 95 to 100 and the second is held there, but still writes 100. The
    // console knob is likewise held at 0 and written.
    g_lighting.knobs[kFloodRear] = 95.0f;
    FloodLightsRearInc();
    FloodLightsRearInc();
    ConsoleLightsFrontDec();
    InstrumentLightsRearInc();
    EXPECT_EQ(g_recording.writes, (Writes{{lvar::FLOOD_LTS_KN_R, 100.0}, {lvar::FLOOD_LTS_KN_R, 100.0},
                                          {lvar::CONS_LTS_KN, 0.0}, {lvar::INST_LTS_KN_R, 5.0}}));
    EXPECT_TRUE(g_recording.clicks.empty());
}

TEST_F(CockpitLightsTest, TheIndexLightRheostatsDimTheAoaIndexers) {
    g_lightTable.values[18] = 1.0f;
    // Ten steps of 5 take the rheostat from 100 to 50. The indexer's brightness runs from 0.5 at 0
    // to 1.0 at 100, so 50 gives 0.5 + 0.5 x 0.5 = 0.75: the rheostat dims it but never puts it
    // out.
    for (int i = 0; i < 10; ++i) IndexLightsFrontDec();
    EXPECT_EQ(g_lighting.indexLights[0], 50.0f);
    EXPECT_EQ(g_recording.writes.back(), std::make_pair(lvar::INDEX_LTS_KN, 50.0));
    EXPECT_EQ(Brightness(18), 0.75f);
    EXPECT_EQ(Brightness(38), 1.0f);  // the rear rheostat still at 100
    for (int i = 0; i < 20; ++i) IndexLightsRearDec();
    EXPECT_EQ(g_lighting.indexLights[1], 0.0f);
    EXPECT_EQ(g_recording.writes.back(), std::make_pair(lvar::INDEX_LTS_KN_R, 0.0));
    EXPECT_EQ(Brightness(38), 0.5f);
    EXPECT_EQ(Brightness(18), 0.75f);
    // One step up gives 55, so the front rheostat was still at 50 after the twenty rear steps.
    IndexLightsFrontInc();
    EXPECT_EQ(g_recording.writes.back(), std::make_pair(lvar::INDEX_LTS_KN, 55.0));
}

TEST_F(CockpitLightsTest, TheWarningLightSwitchesDimAndTestTheirPanel) {
    // The light has to be on for dimming to show: an unlit one, such as light 22 after the rear
    // test, has brightness 0.
    g_lightTable.values[3] = 1.0f;
    WarnBrightToggleFront();
    EXPECT_EQ(Brightness(3), 0.5f);
    // The argument is true on release: false presses the button and writes 1, true lets go and
    // writes 0.
    WarnTestButtonRear(false);
    EXPECT_EQ(Brightness(22), 1.0f);
    // The rear test does not light everything: light 36 stays dark while light 22 is at full
    // brightness.
    EXPECT_EQ(Brightness(36), 0.0f);
    WarnTestButtonRear(true);
    EXPECT_EQ(Brightness(22), 0.0f);
    WarnBrightToggleFront();
    EXPECT_EQ(Brightness(3), 1.0f);
    WarnTestButtonFront(false);
    EXPECT_EQ(Brightness(43), 1.0f);
    WarnTestButtonFront(true);
    WarnBrightToggleRear();
    // Both edges of a test button write its L:var, and each toggle writes its new position. In the
    // clicks below, a rear control's slot is the front one's plus 80: 33 and 113 for the dimming
    // switches, 34 and 114 for pressing a test button.
    EXPECT_EQ(g_recording.writes,
              (Writes{{lvar::WARN_BRT, 1.0}, {lvar::WARN_TEST_R, 1.0}, {lvar::WARN_TEST_R, 0.0}, {lvar::WARN_BRT, 0.0},
                      {lvar::WARN_TEST, 1.0}, {lvar::WARN_TEST, 0.0}, {lvar::WARN_BRT_R, 1.0}}));
    // Pressing a test button clicks its slot, releasing it the next one.
    EXPECT_EQ(g_recording.clicks, (std::vector<int>{33, 114, 115, 33, 34, 35, 113}));
}

}  // namespace
