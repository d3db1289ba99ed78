/*
 * Runs WriteBackMotion on hand-set model records and compares what it writes through the fake
 * exports as one ordered list. Six body values come first, then five surface values that depend on
 * whether the aircraft is on the ground. With a collapsed main gear and almost no speed, three
 * zeros replace the six. Because whole lists are compared, a missing, extra or reordered write
 * fails just as a wrong value does.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/gear/gear_records.h"
#include "tests/flightmodel/model/fake_exports.h"

namespace {

using Writes = std::vector<std::pair<std::string, double>>;

class WriteBackTest : public testing::Test {
protected:
    // The reset has to come first, as it also unbinds the exports.
    void SetUp() override {
        ResetModel();
        InstallFakeExports();
        g_bodyState = {150.0, 1.0, 2.0, -0.3, -0.1, 0.2};
    }
    void TearDown() override { ResetModel(); }
    static void OnGround() { Fake().simVars["A:SIM ON GROUND, bool"] = 1.0; }
    static Writes Written() {
        Writes out;
        for (const FakeExports::Call& c : Fake().Writes()) out.emplace_back(c.what, c.value);
        return out;
    }
};

// Taken from the fixture's body state: its entries 2, 3 and 1 go to 100, 101 and 102 with the
// third negated, and entries 5, 6 and 4 go to 106, 107 and 108 with the fifth and fourth negated.
const Writes kSixBodyValues = {{"def 100", 1.0}, {"def 101", -2.0}, {"def 102", 150.0},
                               {"def 106", 0.1}, {"def 107", 0.2},  {"def 108", 0.3}};

Writes Then(Writes first, const Writes& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

TEST_F(WriteBackTest, InTheAirTheSurfacesReadZero) {
    Fake().simVars["L:CMTOT, enum"] = 0.5;  // not used in the air
    g_flightControls.steeringAuthority = 1.0;
    g_simState.rudderAxis = 0.5;
    WriteBackMotion();
    EXPECT_EQ(
        Written(),
        Then(kSixBodyValues,
             {{"def 252", 0.0}, {"def 259", 0.0}, {"def 260", 0.0}, {"def 258", 0.0}, {"def 257", 0.0}}));
}

TEST_F(WriteBackTest, OnTheGroundTheRudderSteersAndTheFlapsShowCmtot) {
    OnGround();
    Fake().simVars["L:CMTOT, enum"] = 0.6981317007977318;
    g_flightControls.steeringAuthority = 0.5;
    g_simState.rudderAxis = 0.4;
    g_landingGear.leftWheelOverheated = 1.0;
    WriteBackMotion();
    EXPECT_EQ(Written(), Then(kSixBodyValues, {{"def 252", 0.5 * 0.4 - 0.5},
                                               {"def 259", 0.0},
                                               {"def 260", 0.0},
                                               {"def 258", -10.0},
                                               {"def 257", -10.0}}));
    // L:CMTOT is read again before each flap.
    const std::vector<std::string> reads = Fake().Reads();
    EXPECT_EQ(std::count(reads.begin(), reads.end(), "L:CMTOT, enum"), 2);
}

TEST_F(WriteBackTest, ACollapsedMainGearHoldsTheAircraftBelowATenthOfAMetrePerSecond) {
    // -0.0 compares equal to 0.0, so the sign of a zero is not tested here.
    const Writes surfaces = {
        {"def 252", 0.0}, {"def 259", 0.0}, {"def 260", 0.0}, {"def 258", -0.0}, {"def 257", -0.0}};
    OnGround();
    g_landingGear.rightGearCollapsed = 1.0;
    g_airData.groundSpeedMps = 0.05;
    WriteBackMotion();
    EXPECT_EQ(Written(), Then({{"def 100", 0.0}, {"def 101", 0.0}, {"def 102", 0.0}}, surfaces));

    // Otherwise the list would still begin with the previous call's writes.
    Fake().calls.clear();
    // The limit is exclusive: 0.05 is held, exactly 0.1 is not.
    g_airData.groundSpeedMps = 0.1;
    WriteBackMotion();
    EXPECT_EQ(Written(), Then(kSixBodyValues, surfaces));

    Fake().calls.clear();
    // Standing still alone does not hold the aircraft; the collapsed leg is needed too.
    g_landingGear.rightGearCollapsed = 0.0;
    g_airData.groundSpeedMps = 0.0;
    WriteBackMotion();
    EXPECT_EQ(Written(), Then(kSixBodyValues, surfaces));
}

TEST_F(WriteBackTest, UnboundSettersWriteNothing) {
    g_sysExports.SetVelAccSC = nullptr;
    g_sysExports.SetSimVarsSC = nullptr;
    WriteBackMotion();
    EXPECT_TRUE(Written().empty());
}

}  // namespace
