// Cockpit clicks end to end in the host: the 3-D cockpit's custom event in
// L:LVEVENT (and L:LVEVRELEASE for a release) is taken in the next frame,
// changes its L:var, sounds its click when the eye is in that seat, and
// leaves the mailbox empty; the table's inline rules at their limits; the
// guards; the latches that CustomInput reads; the rear cockpit's COM/NAV
// override; the engine flags' double click on the ground.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "systems/core/registry/variable_names.h"
#include "tests/systems/cockpit/seat/seat_host.h"
#include "tests/systems/core/systems_host.h"

namespace {

using systems_test::FrameAt;

class CustomEventsTest : public systems_test::SystemsTest {
protected:
    void SetUp() override {
        SystemsTest::SetUp();
        host().Frame();  // the first frame with the flight model: the initial cockpit state
    }

    void SetL(const std::string& name, double value) { ASSERT_TRUE(host().Set("L:" + name, value)) << name; }

    // Every click slot that sounded in the next frame, in slot order.
    std::vector<int> ClicksOfFrame() {
        return seat_test::ClicksDuring(host(), [&] { host().Frame(); });
    }
    std::vector<int> Click(std::uint32_t event, bool release = false) {
        host().Click(event, release);
        return ClicksOfFrame();
    }

    // The value of every named variable of the host but those that move on
    // their own in every frame: the clocks' hour and minute hands, and the
    // standby attitude indicators and compass, which follow the aircraft.
    std::vector<double> AllNamed() {
        static const std::set<std::string> kMoving = {
            "CLOCK_H",          "CLOCK_M",       "CLOCK_H_R",       "CLOCK_M_R", "STBY_ADI_PITCH",
            "STBY_ADI_PITCH_R", "STBY_ADI_ROLL", "STBY_ADI_ROLL_R", "MAG_COMP",  "CABIN_PRESS"};
        simhost::NamedVariables& named = host().impl().named;
        std::vector<double> values;
        for (std::size_t id = 0; id < named.Count(); ++id)
            if (kMoving.count(named.Name(static_cast<std::int32_t>(id))) == 0)
                values.push_back(named.Get(static_cast<std::int32_t>(id)));
        return values;
    }
};

TEST_F(CustomEventsTest, AClickTravelsFromTheMailboxToItsVariableAndItsSoundInOneFrame) {
    ASSERT_EQ(L("LG_DOOR_SW"), 0.0);
    EXPECT_EQ(Click(0x11013), std::vector<int>{6});
    EXPECT_EQ(L("LG_DOOR_SW"), 1.0);
    EXPECT_EQ(L("LVEVENT"), 0.0);
    EXPECT_EQ(L("LVEVRELEASE"), 0.0);

    // A momentary press and its release; the rear seat's twin slots of the
    // take-off trim button are not heard from the front seat.
    EXPECT_EQ(Click(0x11006), std::vector<int>{1});
    EXPECT_EQ(L("TO_TRIM"), 1.0);
    EXPECT_EQ(Click(0x11006, true), std::vector<int>{2});
    EXPECT_EQ(L("TO_TRIM"), 0.0);
    EXPECT_EQ(L("LVEVRELEASE"), 0.0);
}

// Another gauge may write any number: it is cut toward zero with
// saturation, and NaN is no event.
TEST_F(CustomEventsTest, AnEventOutsideTheTableChangesNothingButIsCleared) {
    const double outside[] = {0x10fff, 0x11128, 0x11069, 0x110fd, -69651.0, 1e12, -1e300};
    for (double event : outside) {
        host().Frame();
        const std::vector<double> before = AllNamed();
        const std::size_t keys = host().Events().OfKind("key_event").size();
        SetL("LVEVENT", event);
        SetL("LVEVRELEASE", 1.0);
        EXPECT_EQ(ClicksOfFrame(), std::vector<int>{}) << event;
        EXPECT_EQ(AllNamed(), before) << event;
        EXPECT_EQ(host().Events().OfKind("key_event").size(), keys) << event;
    }
    SetL("LVEVENT", std::numeric_limits<double>::quiet_NaN());
    host().Frame();
    EXPECT_EQ(L("LG_DOOR_SW"), 0.0);
    // 0x11013 and three quarters: the door switch.
    SetL("LVEVENT", 0x11013 + 0.75);
    host().Frame();
    EXPECT_EQ(L("LG_DOOR_SW"), 1.0);
    EXPECT_EQ(L("LVEVENT"), 0.0);
}

TEST_F(CustomEventsTest, SteppedVariablesStopAtTheirLimitsWithoutAClick) {
    struct Case {
        std::uint32_t event;
        const char* variable;
        double before;
        double after;
        std::vector<int> clicks;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {0x11004, "FLAP_LEVER", 1.0, 2.0, {0}},   // moves: the front seat's click
        {0x11004, "FLAP_LEVER", 2.0, 2.0, {}},    // at the limit: 2 written again, no click
        {0x11005, "FLAP_LEVER", 0.0, 0.0, {}},
        {0x11004, "FLAP_LEVER", 7.0, 7.0, {}},    // above the limit: the value written in any case
        {0x11004, "FLAP_LEVER", nan, 1.0, {0}},   // NaN reads as 0
        {0x11004, "FLAP_LEVER", 1e300, 2147483647.0, {}},  // saturated, so above the limit
        {0x11001, "RET_INTENSITY", 99.9, 100.0, {}},  // 99 + 1
        {0x11001, "RET_INTENSITY", 100.0, 100.0, {}},
        {0x11001, "RET_INTENSITY", 150.0, 100.0, {}},  // the limit written when reached
        {0x11000, "RET_INTENSITY", 0.0, 0.0, {}},
        {0x11018, "OXY_EMERG", 0.0, 1.0, {13}},
        {0x11018, "OXY_EMERG", 1.0, 1.0, {}},
        {0x11019, "OXY_EMERG", -1.0, -1.0, {}},
        {0x11071, "ASI_INDEX", 848.0, 853.0, {}},  // below 850: +5
        {0x11071, "ASI_INDEX", 850.0, 850.0, {}},
        {0x11070, "ASI_INDEX", 0.0, 0.0, {}},
        {0x11095, "MIL_DEP", 270.0, 270.0, {}},
        {0x11009, "RUD_TRIM_KN", 0.5, 0.6, {}},  // tenths on the value itself
        {0x11009, "RUD_TRIM_KN", 1.0, 1.0, {}},
        {0x11008, "RUD_TRIM_KN", -1.0, -1.0, {}},
        {0x1108f, "ENG_ANTIICE", 2.0, 2.0, {}},
        {0x11073, "STBY_ADI_PITCHREF", -10.0, -10.0, {}},
        {0x110dd, "INTER_VOL_R", 100.0, 100.0, {}},
        {0x1109e, "L_GEN", -1.0, -1.0, {}},  // the spring-loaded down position, held
    };
    for (const Case& c : cases) {
        SetL(c.variable, c.before);
        EXPECT_EQ(Click(c.event), c.clicks) << c.variable << " from " << c.before;
        EXPECT_EQ(L(c.variable), c.after) << c.variable << " from " << c.before;
    }
    // The generator switch's down position springs back on the release, with its click.
    SetL("L_GEN", 0.0);
    EXPECT_EQ(Click(0x1109e), std::vector<int>{84});
    EXPECT_EQ(L("L_GEN"), -1.0);
    EXPECT_EQ(Click(0x1109e, true), std::vector<int>{84});
    EXPECT_EQ(L("L_GEN"), 0.0);
}

TEST_F(CustomEventsTest, TheAltimeterSettingStepsByHundredthsWithinItsRange) {
    struct Case {
        std::uint32_t event;
        const char* variable;
        double before;
        double after;
        std::uint32_t definition;
    };
    const Case cases[] = {
        {0x11083, "ALT_BARO", 28.004, 28.0, 7},   // 2800 - 1 hundredths is below the lower limit
        {0x11084, "ALT_BARO", 29.92, 2993 * 0.01, 7},
        {0x11084, "ALT_BARO", 31.999, 32.0, 7},   // 3200 + 1 hundredths pass the upper limit
        {0x110f9, "ALT_BARO_R", 30.0, 2999 * 0.01, 8},
        {0x110fa, "ALT_BARO_R", std::numeric_limits<double>::quiet_NaN(), 0.01, 8},  // NaN reads as 0
    };
    for (const Case& c : cases) {
        SetL(c.variable, c.before);
        host().Click(c.event, false);
        host().Frame();
        EXPECT_EQ(L(c.variable), c.after) << c.variable << " from " << c.before;
        const auto& writes = host().SimConnect().Journal().setData;
        ASSERT_FALSE(writes.empty());
        EXPECT_EQ(writes.back().definition, c.definition);
        EXPECT_EQ(writes.back().value, c.after);
    }
}

// Opening a guard moves only the guard; closing an off-guard turns its
// switch off, closing an on-guard turns it on, and the switch clicks only
// when that moved it.
TEST_F(CustomEventsTest, GuardsMoveTheirSwitchOnlyWhenTheyClose) {
    struct Case {
        std::uint32_t event;
        const char* guard;
        const char* guarded;
        double guardBefore, switchBefore;
        double guardAfter, switchAfter;
        std::vector<int> clicks;
    };
    const Case cases[] = {
        {0x11012, "LG_DOOR_G", "LG_DOOR_SW", 0.0, 1.0, 1.0, 1.0, {4}},
        {0x11012, "LG_DOOR_G", "LG_DOOR_SW", 1.0, 1.0, 0.0, 0.0, {5, 6}},
        {0x11012, "LG_DOOR_G", "LG_DOOR_SW", 1.0, 0.0, 0.0, 0.0, {5}},
        {0x1104e, "L_FUELCUT_G", "L_FUELCUT", 0.0, 0.0, 1.0, 0.0, {39}},
        {0x1104e, "L_FUELCUT_G", "L_FUELCUT", 1.0, 0.0, 0.0, 1.0, {40, 41}},
        {0x1104e, "L_FUELCUT_G", "L_FUELCUT", 1.0, 1.0, 0.0, 1.0, {40}},
        {0x110a2, "R_GEN_G", "R_GEN", 1.0, -1.0, 0.0, 1.0, {87, 89}},
        {0x110da, "COMNAV_ORIDE_G", "COMNAV_ORIDE", 1.0, 1.0, 0.0, 0.0, {}},  // rear-seat slots
    };
    for (const Case& c : cases) {
        SetL(c.guard, c.guardBefore);
        SetL(c.guarded, c.switchBefore);
        EXPECT_EQ(Click(c.event), c.clicks) << c.guard << " " << c.guardBefore << "/" << c.switchBefore;
        EXPECT_EQ(L(c.guard), c.guardAfter) << c.guard << " " << c.guardBefore << "/" << c.switchBefore;
        EXPECT_EQ(L(c.guarded), c.switchAfter) << c.guard << " " << c.guardBefore << "/" << c.switchBefore;
    }
    // The switch's own toggle does not look at its guard.
    SetL("L_FUELCUT_G", 0.0);
    SetL("L_FUELCUT", 1.0);
    EXPECT_EQ(Click(0x1104d), std::vector<int>{41});
    EXPECT_EQ(L("L_FUELCUT"), 0.0);
}

// Clicks in sequence on one cockpit, each with the L:vars it starts from,
// then what it left: L:vars, the click slots heard from the eye's seat and
// what CustomInput reads (each read with -1000, in order; a read clears a
// latch).
struct Step {
    const char* what;
    std::uint32_t event;
    bool release;
    std::vector<std::pair<const char*, double>> before;
    std::vector<std::pair<const char*, double>> after;
    std::vector<int> clicks;
    std::vector<std::pair<int, double>> inputs;
};

class CustomEventStepsTest : public CustomEventsTest {
protected:
    void Run(const std::vector<Step>& steps) {
        const auto customInput = systems_test::SystemsExport<double (*)(int, int)>(host(), "CustomInput");
        ASSERT_NE(customInput, nullptr);
        for (const Step& s : steps) {
            for (const auto& [name, value] : s.before) SetL(name, value);
            EXPECT_EQ(Click(s.event, s.release), s.clicks) << s.what;
            for (const auto& [name, value] : s.after) EXPECT_EQ(L(name), value) << s.what << ": " << name;
            for (const auto& [id, value] : s.inputs) EXPECT_EQ(customInput(id, -1000), value) << s.what << ": " << id;
        }
    }
};

TEST_F(CustomEventStepsTest, FrontSeatSwitchesButtonsAndLatches) {
    Run({
        {"compass light on", 0x11087, false, {{"MAG_COMP_LT", 0.0}}, {{"MAG_COMP_LT", 1.0}}, {67}, {}},
        {"compass light off", 0x11087, false, {}, {{"MAG_COMP_LT", 0.0}}, {67}, {}},
        {"canopy jettison on", 0x1109b, false, {{"CANOPY_JETT", 0.0}}, {{"CANOPY_JETT", 1.0}}, {81}, {}},
        {"canopy jettison off", 0x1109b, false, {}, {{"CANOPY_JETT", 0.0}}, {82}, {}},
        // The altimeter's function lever: the press also sets the standby
        // flag, the release leaves it.
        {"altimeter lever -1", 0x11085, false, {{"ALT_STBY", 1.0}}, {{"ALT_FUNCT", -1.0}, {"ALT_STBY", 0.0}}, {65}, {}},
        {"altimeter lever -1 released", 0x11085, true, {}, {{"ALT_FUNCT", 0.0}, {"ALT_STBY", 0.0}}, {66}, {}},
        {"altimeter lever +1", 0x11086, false, {}, {{"ALT_FUNCT", 1.0}, {"ALT_STBY", 1.0}}, {65}, {}},
        {"altimeter lever +1 released", 0x11086, true, {}, {{"ALT_FUNCT", 0.0}, {"ALT_STBY", 1.0}}, {66}, {}},
        // The rear altimeter's lever clicks the front seat's slots.
        {"rear altimeter lever +1", 0x110fc, false, {{"ALT_STBY_R", 0.0}},
         {{"ALT_FUNCT_R", 1.0}, {"ALT_STBY_R", 1.0}, {"ALT_FUNCT", 0.0}}, {65}, {}},
        {"rear altimeter lever +1 released", 0x110fc, true, {}, {{"ALT_FUNCT_R", 0.0}, {"ALT_STBY_R", 1.0}}, {66}, {}},
        {"rear altimeter lever -1", 0x110fb, false, {}, {{"ALT_FUNCT_R", -1.0}, {"ALT_STBY_R", 0.0}}, {65}, {}},
        {"rear altimeter lever -1 released", 0x110fb, true, {}, {{"ALT_FUNCT_R", 0.0}, {"ALT_STBY_R", 0.0}}, {66}, {}},
        // Both channel cards click slot 96 when shown and 95 when put away;
        // a card reading non-zero counts as shown.
        {"channel card shown", 0x110b8, false, {{"UHFCOM_CHCARD", 0.0}}, {{"UHFCOM_CHCARD", 1.0}}, {96}, {}},
        {"channel card away", 0x110b8, false, {{"UHFCOM_CHCARD", 2.5}}, {{"UHFCOM_CHCARD", 0.0}}, {95}, {}},
        {"rear channel card shown", 0x11113, false, {{"UHFCOM_CHCARD_R", 0.0}},
         {{"UHFCOM_CHCARD_R", 1.0}, {"UHFCOM_CHCARD", 0.0}}, {96}, {}},
        {"rear channel card away", 0x11113, false, {}, {{"UHFCOM_CHCARD_R", 0.0}}, {95}, {}},
        // The TACAN test buttons click on the press only, each in its seat.
        {"TACAN test pressed", 0x110c3, false, {}, {}, {101}, {}},
        {"TACAN test released", 0x110c3, true, {}, {}, {}, {}},
        {"rear TACAN test pressed", 0x1111e, false, {}, {}, {}, {}},
        // The latches: nothing latched at load; a one-shot reads 1 once.
        {"nothing latched", 0x11069, false, {}, {}, {}, {{5, 0.0}, {6, 0.0}, {9, 0.0}, {10, 0.0}, {11, 0.0}}},
        {"one-shot 5", 0x11053, false, {}, {}, {46}, {{5, 1.0}, {5, 0.0}, {6, 0.0}}},
        {"one-shot 6", 0x11054, false, {}, {}, {47}, {{6, 1.0}, {6, 0.0}, {5, 0.0}}},
        {"one-shot 10", 0x11072, false, {}, {}, {60}, {{10, 1.0}, {10, 0.0}}},
        {"gear warning silence", 0x1106c, false, {}, {}, {58}, {{11, 1.0}, {11, 0.0}}},
        {"toggle 9 on", 0x11082, false, {}, {}, {62}, {{9, 1.0}, {9, 0.0}}},
        {"toggle 9 on again", 0x11082, false, {}, {}, {62}, {}},
        {"toggle 9 back off unread", 0x11082, false, {}, {}, {62}, {{9, 0.0}}},
        // Pressing twice before a read still latches 1.
        {"one-shot 5 once", 0x11053, false, {}, {}, {46}, {}},
        {"one-shot 5 twice", 0x11053, false, {}, {}, {46}, {{5, 1.0}, {5, 0.0}}},
    });
}

class RearSeatCustomEventStepsTest : public CustomEventStepsTest {
protected:
    void SetUp() override {
        simhost::HostConfig c = systems_test::StubConfig(dir_.Path());
        c.camera = seat_test::Camera("Rear Virtual Cockpit", "Virtual Cockpit", true);
        Start(std::move(c));
        host().Frame();
    }
};

TEST_F(RearSeatCustomEventStepsTest, RearSeatOverrideButtonsAndLatches) {
    Run({
        // The override switch toggles the flag the three radios share and
        // shows it; the L:var follows the flag, not the other way round.
        {"override on", 0x110db, false, {{"COMNAV_ORIDE", 0.0}}, {{"COMNAV_ORIDE", 1.0}}, {118}, {}},
        {"override off", 0x110db, false, {}, {{"COMNAV_ORIDE", 0.0}}, {118}, {}},
        {"override on over a stale 1", 0x110db, false, {{"COMNAV_ORIDE", 1.0}}, {{"COMNAV_ORIDE", 1.0}}, {118}, {}},
        // Closing the guard turns the switch off and clears the flag.
        {"override guard opens", 0x110da, false, {{"COMNAV_ORIDE_G", 0.0}}, {{"COMNAV_ORIDE_G", 1.0}, {"COMNAV_ORIDE", 1.0}},
         {119}, {}},
        {"override guard closes over the switch", 0x110da, false, {}, {{"COMNAV_ORIDE_G", 0.0}, {"COMNAV_ORIDE", 0.0}},
         {118, 120}, {}},
        {"override on after the guard", 0x110db, false, {}, {{"COMNAV_ORIDE", 1.0}}, {118}, {}},
        // The flag is cleared also when the switch already read 0.
        {"override guard opens again", 0x110da, false, {{"COMNAV_ORIDE", 0.0}}, {{"COMNAV_ORIDE_G", 1.0}}, {119}, {}},
        {"override guard closes", 0x110da, false, {}, {{"COMNAV_ORIDE_G", 0.0}, {"COMNAV_ORIDE", 0.0}}, {120}, {}},
        {"override on after the second guard", 0x110db, false, {}, {{"COMNAV_ORIDE", 1.0}}, {118}, {}},
        // The rear seat hears the rear slots of the two-seat buttons.
        {"one-shot 5", 0x11053, false, {}, {}, {116}, {{5, 1.0}}},
        {"one-shot 6", 0x11054, false, {}, {}, {117}, {{6, 1.0}}},
        {"one-shot 10", 0x11072, false, {}, {}, {121}, {{10, 1.0}}},
        {"toggle 9 (a front-seat slot)", 0x11082, false, {}, {}, {}, {{9, 1.0}}},
        {"gear warning silence (a front-seat slot)", 0x1106c, false, {}, {}, {}, {{11, 1.0}}},
        {"rear TACAN test pressed", 0x1111e, false, {}, {}, {140}, {}},
        {"rear TACAN test released", 0x1111e, true, {}, {}, {}, {}},
        {"front TACAN test pressed", 0x110c3, false, {}, {}, {}, {}},
        // Both cards click front-seat slots only.
        {"rear channel card shown", 0x11113, false, {{"UHFCOM_CHCARD_R", 0.0}}, {{"UHFCOM_CHCARD_R", 1.0}}, {}, {}},
        {"compass light (a front-seat slot)", 0x11087, false, {{"MAG_COMP_LT", 0.0}}, {{"MAG_COMP_LT", 1.0}}, {}, {}},
    });
}

// The engine flags of CustomInput 7 and 8.
class EngineFlagTest : public CustomEventsTest {
protected:
    double Flag(int id) {
        const auto customInput = systems_test::SystemsExport<double (*)(int, int)>(host(), "CustomInput");
        EXPECT_NE(customInput, nullptr);
        return customInput != nullptr ? customInput(id, -1000) : -1.0;
    }
    void ClickAt(std::uint32_t event, double now) {
        host().Click(event, false);
        FrameAt(host(), now);
    }
};

TEST_F(EngineFlagTest, OnTheGroundOnlyASecondClickWithinOneSecondToggles) {
    const double flag = Flag(7);
    ClickAt(0x11002, 10.0);  // arms
    EXPECT_EQ(Flag(7), flag);
    ClickAt(0x11002, 10.5);
    EXPECT_EQ(Flag(7), 1.0 - flag);
    ClickAt(0x11002, 12.0);  // 2 s after the arming click: arms again
    EXPECT_EQ(Flag(7), 1.0 - flag);
    ClickAt(0x11002, 13.0);  // exactly 1 s: not within
    EXPECT_EQ(Flag(7), 1.0 - flag);
    ClickAt(0x11002, 13.9375);
    EXPECT_EQ(Flag(7), flag);
    // The other engine has its own arming time.
    const double other = Flag(8);
    ClickAt(0x11003, 14.0);
    EXPECT_EQ(Flag(8), other);
}

class AirborneEngineFlagTest : public EngineFlagTest {
protected:
    void SetUp() override {
        simhost::HostConfig c = systems_test::StubConfig(dir_.Path());
        c.start.onGround = false;
        c.start.altitudeFt = 10000.0;
        c.start.airspeedKt = 300.0;
        Start(std::move(c));
        host().Frame();
    }
};

TEST_F(AirborneEngineFlagTest, InTheAirASingleClickToggles) {
    double onGround = 1.0;
    ASSERT_TRUE(host().Read("A:SIM ON GROUND, bool", &onGround));
    ASSERT_EQ(onGround, 0.0);
    const double flag = Flag(8);
    ClickAt(0x11003, 10.0);
    EXPECT_EQ(Flag(8), 1.0 - flag);
    ClickAt(0x11003, 20.0);
    EXPECT_EQ(Flag(8), flag);
}

}  // namespace
