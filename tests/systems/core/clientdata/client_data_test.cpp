// The systems module in the host with the stub flight model, the outside
// tools writing "ORVANE_QDRX" and "ORVANE_PRX_QDRX" and the pilot client
// owning "SquawkBox Data".
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "tests/systems/core/systems_host.h"

namespace {

using systems_test::KeyEventValues;
using systems_test::StubConfig;

constexpr double kNo = -1.0;

std::vector<std::uint8_t> Doubles(const std::vector<double>& values) {
    std::vector<std::uint8_t> bytes(values.size() * 8);
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

class ClientData : public systems_test::SystemsTest {
protected:
    double B(const std::string& field) {
        double v = 0.0;
        EXPECT_TRUE(host().Read("B:" + field, &v)) << field;
        return v;
    }
    void Qdrx(const std::vector<double>& slots) {
        ASSERT_TRUE(host().WriteClientData("ORVANE_QDRX", 0, Doubles(slots), "outside tool"));
        host().Frame();
    }
    // Slots 0 to 32 of "ORVANE_PRX_QDRX", all given as -1.0 but those set.
    void Settings(const std::vector<std::pair<int, double>>& given) {
        std::vector<double> slots(33, kNo);
        for (auto [i, v] : given) slots[static_cast<std::size_t>(i)] = v;
        ASSERT_TRUE(host().WriteClientData("ORVANE_PRX_QDRX", 0, Doubles(slots), "outside tool"));
        host().Frame();
    }
    double AreaState(int s) {
        const std::vector<std::uint8_t> bytes = host().SimConnect().AreaBytes("ORVANE_PRX_QDRX");
        double v = 0.0;
        std::memcpy(&v, bytes.data() + 264 + 8 * s, 8);
        return v;
    }
    // The settings variables as the configuration menu registers them.
    void RegisterSettings() {
        for (const char* name : {"AIRFRAME_DMG_OPT", "AIRFRAME_DMG_TIME", "FLP_DMG_OPT", "FLP_DMG_LVL",
                                 "FLP_DMG_TIME", "SAS_DMG_TIME", "REALISM"})
            host().impl().named.Register(name);
    }
};

TEST_F(ClientData, AForcedAirspeedStartsTheNextFrameFrom250KnotsAndChangesNothingElse) {
    const double flap = L("FLAP_LEVER");
    Qdrx({250.0, kNo, kNo, kNo, kNo, kNo});
    EXPECT_EQ(B("initAirspeedKt"), 250.0);
    EXPECT_EQ(B("initMode"), 1.0);
    EXPECT_EQ(L("FLAP_LEVER"), flap);
    EXPECT_TRUE(KeyEventValues(host(), 66079).empty());
    EXPECT_TRUE(KeyEventValues(host(), 66080).empty());
}

// With the flight model: a forced airspeed starts the aircraft anew at
// that speed, one beyond what its trim holds for at 10000 ft (2076.31 kt)
// is refused there and the aircraft flies on as it was.
TEST_F(ClientData, TheFlightModelRefusesAForcedAirspeedBeyondTheSoundRange) {
    simhost::HostConfig c = addon_test::AddonConfig(dir_.Path() / "fm");
    c.loadConfigMenu = false;
    c.start.onGround = false;
    c.start.altitudeFt = 10000.0;
    c.start.airspeedKt = 300.0;
    Start(c, 8);
    Qdrx({2080.0, kNo, kNo, kNo, kNo, kNo});
    Frames(1);
    EXPECT_EQ(B("initMode"), 0.0);
    EXPECT_NEAR(A("AIRSPEED INDICATED, knots"), 300.0, 3.0);
    Qdrx({250.0, kNo, kNo, kNo, kNo, kNo});
    Frames(1);
    EXPECT_EQ(B("initMode"), 0.0);
    EXPECT_NEAR(A("AIRSPEED INDICATED, knots"), 250.0, 1.0);
}

TEST_F(ClientData, TheFlapsGearAndNavFrequencyFollowTheOutsideTool) {
    Qdrx({kNo, 0.0, 1.0, kNo, kNo, 110.30});
    EXPECT_EQ(L("FLAP_LEVER"), 1.0);
    EXPECT_EQ(B("initMode"), 2.0);
    EXPECT_EQ(KeyEventValues(host(), 66079).size(), 1u);  // gear up
    Qdrx({kNo, 1.0, kNo, kNo, kNo, kNo});
    EXPECT_EQ(KeyEventValues(host(), 66080).size(), 1u);  // any other value: down
    Frames(2);
    EXPECT_NEAR(A("NAV ACTIVE FREQUENCY:2, MHz"), 110.30, 1e-9);
}

// What no control can take is dropped, the rest of the delivery still applies.
TEST_F(ClientData, ValuesNoControlCanTakeAreIgnored) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double flap = L("FLAP_LEVER");
    Qdrx({nan, inf, 7.0, nan, inf, 150.0});
    Qdrx({-5.0, kNo, 1.5, kNo, kNo, 107.95});
    EXPECT_EQ(B("initMode"), 0.0);
    EXPECT_EQ(L("FLAP_LEVER"), flap);
    EXPECT_TRUE(KeyEventValues(host(), 66079).empty());
    EXPECT_TRUE(KeyEventValues(host(), 66080).empty());
    Qdrx({-1.0, kNo, 2.0, kNo, kNo, 117.95});
    EXPECT_EQ(L("FLAP_LEVER"), 2.0);
    EXPECT_EQ(B("initMode"), 3.0);
}

TEST_F(ClientData, EveryNotGivenSettingClearsItsVariableAndTheRealism) {
    RegisterSettings();
    ASSERT_TRUE(host().Set("L:FLP_DMG_OPT", 2.0));
    ASSERT_TRUE(host().Set("L:REALISM", 5.0));
    Settings({});
    EXPECT_EQ(L("FLP_DMG_OPT"), 0.0);
    EXPECT_EQ(L("AIRFRAME_DMG_TIME"), 0.0);
    EXPECT_EQ(L("REALISM"), 0.0);
}

// A failure time given asks for that system's failure; the flight model's
// new state goes out once, its echo is not taken for the tool's input, and
// the tool's next settings are.
TEST_F(ClientData, AFailureRequestedByTheToolLandsOnItsSystemAndTheStateGoesOutWithOneEcho) {
    RegisterSettings();
    Settings({{15, 1.0}, {16, 2.0}, {17, 5.0}});  // FLP: mode 1, level 2, in 5 minutes
    EXPECT_EQ(L("FLP_DMG_OPT"), 1.0);
    EXPECT_EQ(L("FLP_DMG_TIME"), 5.0);
    EXPECT_EQ(L("REALISM"), 0.1);
    // Meanwhile the rudder's state changes: it is reported, not taken as the request.
    ASSERT_TRUE(host().Set("B:failureState[3]", 1.0));  // RUD in the block's order
    Frames(2);
    EXPECT_EQ(AreaState(4), 1.0);   // RUD in the exchange order
    EXPECT_EQ(B("failureState[3]"), 1.0);
    EXPECT_EQ(B("failureState[4]"), -1.0);  // FLP asked to fail
    ASSERT_TRUE(host().Set("B:failureState[4]", 2.0));  // the failure model's answer
    Frames(2);
    EXPECT_EQ(AreaState(5), 2.0);
    // The echoes of both writes came and went; the tool's next write is taken.
    ASSERT_TRUE(host().Set("L:REALISM", 3.0));
    Settings({});
    EXPECT_EQ(L("REALISM"), 0.0);
}

// A state written again as the area already holds it changes no byte and
// brings no delivery: none is awaited, so the tool's next settings are taken.
TEST_F(ClientData, AStateTheAreaHoldsAlreadyBringsNoEchoAndSwallowsNothing) {
    RegisterSettings();
    Settings({{17, 5.0}});  // FLP failure time
    Frames(1);
    ASSERT_EQ(B("failureState[4]"), -1.0);
    ASSERT_TRUE(host().Set("B:failureState[4]", 1.0));
    Frames(2);
    ASSERT_EQ(AreaState(5), 1.0);
    Settings({{17, 6.0}});  // asked for again: failed again at the same level
    Frames(1);
    EXPECT_EQ(B("failureState[4]"), -1.0);
    ASSERT_TRUE(host().Set("B:failureState[4]", 1.0));
    Frames(2);
    EXPECT_EQ(AreaState(5), 1.0);
    ASSERT_TRUE(host().Set("L:REALISM", 3.0));
    Settings({});
    EXPECT_EQ(L("REALISM"), 0.0);
}

// A setting that is no number is left out: its variable keeps its value,
// it asks for no failure and sets no realism.
TEST_F(ClientData, ANonFiniteSettingIsIgnored) {
    RegisterSettings();
    ASSERT_TRUE(host().Set("L:FLP_DMG_TIME", 4.0));
    ASSERT_TRUE(host().Set("L:REALISM", 3.0));
    Settings({{17, std::numeric_limits<double>::quiet_NaN()}, {15, std::numeric_limits<double>::infinity()}});
    Frames(2);
    EXPECT_EQ(L("FLP_DMG_TIME"), 4.0);
    EXPECT_EQ(L("REALISM"), 0.0);
    EXPECT_EQ(B("failureState[4]"), 0.0);
}

// The pilot client: its flags, then the state at power-up (0, replying,
// with the ready-to-fly switches) and after each switch of the panel.
TEST_F(ClientData, ThePilotClientIsToldTheTransponderStateAndTheIdent) {
    simhost::HostConfig c = StubConfig(dir_.Path() / "pc");
    c.pilotClient = simhost::PilotClient{{1, 1}};
    Start(c, 4);
    const auto byteAt = [&](std::size_t at) { return host().SimConnect().AreaBytes("SquawkBox Data").at(at); };
    EXPECT_EQ(byteAt(17), 0);
    Click(0x11024);  // master knob 3 -> 2: still replying
    EXPECT_EQ(byteAt(17), 0);
    Click(0x11024);  // 2 -> 1: standby
    EXPECT_EQ(byteAt(17), 1);
    Click(0x11025);
    host().Click(0x1102c, false);  // mode 3/A pressed to 2: 2 AND 1 is 0
    host().Frame();
    EXPECT_EQ(byteAt(17), 1);
    host().Click(0x1102c, true);  // released to 1
    host().Frame();
    EXPECT_EQ(byteAt(17), 0);
    EXPECT_EQ(byteAt(19), 0);
    host().Click(0x1103f, false);  // ident pressed
    host().Frame();
    EXPECT_EQ(byteAt(19), 1);
    // The panel's power lost (the flight model's buses, past the start's
    // 10 s of default power): standby; back: replying again.
    ASSERT_TRUE(host().Set("B:busPower[0]", 115.0));
    ASSERT_TRUE(host().Set("B:busPower[3]", 0.0));
    systems_test::FrameAt(host(), 11.0);
    Frames(1);
    EXPECT_EQ(byteAt(17), 1);
    ASSERT_TRUE(host().Set("B:busPower[3]", 28.0));
    Frames(2);
    EXPECT_EQ(byteAt(17), 0);
}

}  // namespace
