// The IFF/transponder panel on its record: the load, the code wheels and
// the transponder code's key events, the momentary switches, the knobs'
// limits and the lamps' brightness knobs.
#include "systems/cockpit/radios/iff_panel.h"

#include <gtest/gtest.h>

#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/radios/iff_panel_actions.h"
#include "systems/cockpit/radios/radio_records.h"
#include "tests/systems/cockpit/radios/radio_doubles.h"

namespace {

using radio_test::g_world;
using radio_test::KeyValues;
using radio_test::L;

constexpr std::uint32_t kTransponderSet = 65715;

class IffPanel : public testing::Test {
protected:
    void SetUp() override { radio_test::Reset(); }
    IffPanelState& panel = g_iffPanel;
};

TEST_F(IffPanel, TheLoadSetsTheReadyToFlySwitchesAndSquawks1200) {
    g_lightTable.values[51] = 1.0f;
    panel.radTestBrightness = 40;
    LoadIffSettings(panel);
    EXPECT_EQ(panel.masterKnob, 3);
    EXPECT_EQ(L(lvar::IFF_MASTER_KN), 3.0);
    for (lvar::Index v : {lvar::IFF_M1_SW, lvar::IFF_M2_SW, lvar::IFF_M3A_SW, lvar::IFF_MC_SW})
        EXPECT_EQ(L(v), 1.0);
    EXPECT_EQ(L(lvar::IFF_M3CODE), 1200.0);
    EXPECT_EQ(L(lvar::IFF_M1CODE), 0.0);
    EXPECT_EQ(L(lvar::IFF_RADTEST_BRT), 40.0);
    EXPECT_FLOAT_EQ(g_lightTable.records[51].brightness, 0.4f);
    EXPECT_EQ(g_world.keys, (std::vector<radio_test::KeyEvent>{{kTransponderSet, 0x1200}}));
}

TEST_F(IffPanel, ColdAndDarkTheSwitchesStayOff) {
    g_world.readyToFly = false;
    LoadIffSettings(panel);
    EXPECT_EQ(panel.masterKnob, 0);
    EXPECT_EQ(L(lvar::IFF_M3A_SW), 0.0);
    EXPECT_EQ(KeyValues(kTransponderSet), (std::vector<std::uint32_t>{0x1200}));
}

// Each wheel turns its octal digit, 7 up to 0 and 0 down to 7, and the
// code goes out packed in BCD while the master knob is not at emergency.
TEST_F(IffPanel, TheCodeWheelsTurnOctallyAndSetTheTransponder) {
    struct Case {
        void (*action)();
        std::int32_t from, to;
        int slot;
    } cases[] = {
        {IffMode3CodeThousandsInc, 1200, 2200, 28}, {IffMode3CodeThousandsInc, 7200, 200, 28},
        {IffMode3CodeThousandsDec, 200, 7200, 28},  {IffMode3CodeHundredsInc, 1700, 1000, 29},
        {IffMode3CodeHundredsDec, 1000, 1700, 29},  {IffMode3CodeTensInc, 7777, 7707, 30},
        {IffMode3CodeTensDec, 7707, 7777, 30},      {IffMode3CodeUnitsInc, 7777, 7770, 31},
        {IffMode3CodeUnitsDec, 4560, 4567, 31},
    };
    for (const Case& c : cases) {
        SetUp();
        panel.mode3Code = c.from;
        c.action();
        EXPECT_EQ(panel.mode3Code, c.to) << c.from;
        EXPECT_EQ(L(lvar::IFF_M3CODE), c.to);
        EXPECT_EQ(g_world.clicks, (std::vector<int>{c.slot}));
        const std::uint32_t bcd = static_cast<std::uint32_t>(c.to / 1000 * 4096 + c.to / 100 % 10 * 256 +
                                                             c.to / 10 % 10 * 16 + c.to % 10);
        EXPECT_EQ(KeyValues(kTransponderSet), (std::vector<std::uint32_t>{bcd})) << c.from;
    }
    SetUp();
    panel.masterKnob = 4;  // emergency: the code is not sent
    IffMode3CodeUnitsInc();
    EXPECT_EQ(panel.mode3Code, 1201);
    EXPECT_TRUE(g_world.keys.empty());
}

TEST_F(IffPanel, TheMode1WheelsSendNoCode) {
    IffMode1CodeTensDec();
    EXPECT_EQ(panel.mode1Code, 70);
    IffMode1CodeUnitsDec();
    EXPECT_EQ(panel.mode1Code, 77);
    IffMode1CodeUnitsInc();
    IffMode1CodeTensInc();
    EXPECT_EQ(panel.mode1Code, 0);
    EXPECT_EQ(L(lvar::IFF_M1CODE), 0.0);
    EXPECT_EQ(g_world.clicks, (std::vector<int>{26, 27, 27, 26}));
    EXPECT_TRUE(g_world.keys.empty());
}

// The master knob sends the code at every turn but from its emergency
// position, held at its limits too.
TEST_F(IffPanel, TheMasterKnob) {
    for (int i = 0; i < 5; ++i) IffMasterKnobInc();
    EXPECT_EQ(panel.masterKnob, 4);
    EXPECT_EQ(KeyValues(kTransponderSet).size(), 3u);  // at 1, 2 and 3
    EXPECT_EQ(g_world.clicks, (std::vector<int>{18, 18, 18, 18}));
    IffMasterKnobDec();
    EXPECT_EQ(KeyValues(kTransponderSet).size(), 4u);
    panel.masterKnob = 0;
    IffMasterKnobDec();  // held at 0: no click, still sent
    EXPECT_EQ(KeyValues(kTransponderSet).size(), 5u);
    EXPECT_EQ(g_world.clicks.size(), 5u);
    EXPECT_EQ(L(lvar::IFF_MASTER_KN), 0.0);
}

// Pressed, a momentary switch steps up to its top position; released there
// it springs back one step and clicks again; a release elsewhere does nothing.
TEST_F(IffPanel, TheMomentarySwitches) {
    IffMode3ASwitchInc(false);
    IffMode3ASwitchInc(true);  // released at 1: stays
    EXPECT_EQ(panel.mode3ASwitch, 1);
    IffMode3ASwitchInc(false);
    EXPECT_EQ(panel.mode3ASwitch, 2);
    EXPECT_EQ(L(lvar::IFF_M3A_SW), 2.0);
    IffMode3ASwitchInc(false);  // held at the top
    IffMode3ASwitchInc(true);
    EXPECT_EQ(panel.mode3ASwitch, 1);
    EXPECT_EQ(L(lvar::IFF_M3A_SW), 1.0);
    EXPECT_EQ(g_world.clicks, (std::vector<int>{22, 22, 22}));
    IffIdentSwitchDec();
    IffIdentSwitchInc(false);
    IffIdentSwitchInc(false);
    EXPECT_EQ(panel.identSwitch, 1);
    IffIdentSwitchInc(true);
    EXPECT_EQ(panel.identSwitch, 0);
    EXPECT_EQ(L(lvar::IFF_IP_SW), 0.0);
    IffRadTestSwitchInc(false);
    IffRadTestSwitchInc(true);
    IffRadTestSwitchDec();
    IffRadTestSwitchDec();
    EXPECT_EQ(panel.radTestSwitch, -1);
    EXPECT_EQ(L(lvar::IFF_RADTEST_SW), -1.0);
    IffModeCSwitchDec();
    EXPECT_EQ(panel.modeCSwitch, 0);
    IffMode1SwitchInc(false);
    IffMode2SwitchInc(false);
    IffMode2SwitchInc(false);
    IffMode2SwitchInc(true);
    EXPECT_EQ(panel.mode1Switch, 1);
    EXPECT_EQ(panel.mode2Switch, 1);
    EXPECT_TRUE(g_world.keys.empty());
}

TEST_F(IffPanel, TheOtherKnobsAndSwitches) {
    for (int i = 0; i < 4; ++i) IffM4CodeKnobInc();
    EXPECT_EQ(panel.m4CodeKnob, 3);
    IffM4MonSwitchDec();
    IffM4MonSwitchDec();
    EXPECT_EQ(panel.m4MonitorSwitch, -1);
    IffM4MonSwitchInc();
    EXPECT_EQ(L(lvar::IFF_M4MON_SW), 0.0);
    IffMode4SwitchToggle();
    EXPECT_EQ(L(lvar::IFF_M4_SW), 1.0);
    EXPECT_EQ(g_world.clicks, (std::vector<int>{17, 17, 17, 19, 19, 25}));
}

// The brightness knobs never click; each step sets its lamp's brightness.
TEST_F(IffPanel, TheBrightnessKnobsDimTheirLamps) {
    g_lightTable.values[50] = 1.0f;
    g_lightTable.values[51] = 1.0f;
    for (int i = 0; i < 30; ++i) IffM4ReplyBrtInc();
    EXPECT_EQ(L(lvar::IFF_M4REPLY_BRT), 30.0);
    EXPECT_FLOAT_EQ(g_lightTable.records[50].brightness, 0.3f);
    IffRadTestBrtInc();  // held at 100
    EXPECT_EQ(panel.radTestBrightness, 100);
    for (int i = 0; i < 75; ++i) IffRadTestBrtDec();
    EXPECT_FLOAT_EQ(g_lightTable.records[51].brightness, 0.25f);
    IffM4ReplyBrtDec();
    EXPECT_EQ(panel.m4ReplyBrightness, 29);
    EXPECT_TRUE(g_world.clicks.empty());
    g_lightRedraw.counter[1] = 0;
    IffRadTestBrtDec();
    EXPECT_EQ(g_lightRedraw.counter[1], 2);
}

}  // namespace
