/*
 * Runs ReadSimState and ReadMassProperties on the fake exports and checks which variables they
 * read, in what order, and how the values are converted on their way into g_simState and
 * g_massProperties. Inputs go in under "kind:name, unit" keys, and whatever a test leaves out
 * reads 0. Several tests call the step again after changing one input, so later checks see the
 * records as the latest call left them.
 */
#include <gtest/gtest.h>

#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "tests/flightmodel/model/fake_exports.h"

namespace {

// The records are cleared before the fake is bound, because ResetModel also empties the export
// table. Clearing them again afterwards keeps the module-wide records from reaching other tests in
// the same program.
class ReadSimStateTest : public testing::Test {
protected:
    void SetUp() override {
        ResetModel();
        InstallFakeExports();
    }
    void TearDown() override { ResetModel(); }
    static void SetVar(const std::string& key, double value) { Fake().simVars[key] = value; }
};

TEST_F(ReadSimStateTest, ReadsEachVariableOnceInItsOrderAndUnit) {
    // With SIM_ON already 1 the step neither reads the crash limbo variable nor writes SIM_ON,
    // which is why the list lacks the one and the write log is empty.
    SetVar("L:SIM_ON, enum", 1.0);
    ReadSimState(0.0625);
    const std::vector<std::string> expected = {
        "E:ZULU TIME, seconds",
        "L:SIM_ON, enum",
        "A:TOTAL WEIGHT, kilograms",
        "A:G Force, GForce",
        "A:PLANE ALT ABOVE GROUND, feet",
        "A:INCIDENCE ALPHA, radians",
        "A:INCIDENCE BETA, degrees",
        "A:PLANE PITCH DEGREES, degrees",
        "A:PLANE BANK DEGREES, degrees",
        "A:TURB ENG JET THRUST:1, pounds",
        "A:TURB ENG JET THRUST:2, pounds",
        "A:GEAR RIGHT POSITION, Percent Over 100",
        "A:BRAKE RIGHT POSITION, position",
        "A:BRAKE LEFT POSITION, position",
        "A:SURFACE CONDITION, enum",
    };
    EXPECT_EQ(Fake().Reads(), expected);
    EXPECT_TRUE(Fake().Writes().empty());
    EXPECT_EQ(g_simState.dt, 0.0625);
    EXPECT_EQ(g_simState.simOn, 1.0);
}

// SIM_ON is not set and reads 0. The step then asks for crash limbo, the third read after the time
// and SIM_ON, and finding 0 writes SIM_ON as 1. The record keeps the 0 that was read, so the
// switch takes effect in the next frame.
TEST_F(ReadSimStateTest, FirstFrameSwitchesTheFlightModelOn) {
    ReadSimState(0.0625);
    EXPECT_EQ(g_simState.simOn, 0.0);  // every step sees 0 in this frame
    ASSERT_EQ(Fake().Writes().size(), 1u);
    EXPECT_EQ(Fake().Writes()[0].what, "set L:SIM_ON");
    EXPECT_EQ(Fake().Writes()[0].value, 1.0);
    EXPECT_EQ(Fake().Reads()[2], "L:HXNQE CRASH LIMBO, bool");
}

// SIM_ON reads 0 here too, but limbo at 1 turns the value written from 1 into 0.
TEST_F(ReadSimStateTest, CrashLimboKeepsTheFlightModelOff) {
    SetVar("L:HXNQE CRASH LIMBO, bool", 1.0);
    ReadSimState(0.0625);
    ASSERT_EQ(Fake().Writes().size(), 1u);
    EXPECT_EQ(Fake().Writes()[0].what, "set L:SIM_ON");
    EXPECT_EQ(Fake().Writes()[0].value, 0.0);
}

// Each axis is divided by -16383, which scales and reverses it at once: 16383 becomes -1 and
// -16383 becomes 1.
TEST_F(ReadSimStateTest, AxesAreScaledAndReversed) {
    Fake().elevator = 16383;  // stick full forward
    Fake().aileron = -16383;
    Fake().rudder = 8191;
    ReadSimState(0.0);
    EXPECT_EQ(g_simState.elevatorAxis, -1.0);
    EXPECT_EQ(g_simState.aileronAxis, 1.0);
    EXPECT_EQ(g_simState.rudderAxis, 8191 / -16383.0);

    // The missing function's -1 goes through the same division, -1 / -16383, and leaves a tiny
    // positive deflection rather than an exact zero.
    g_sysExports.GetElevator = nullptr;  // unbound: counts as -1
    ReadSimState(0.0);
    EXPECT_EQ(g_simState.elevatorAxis, 1.0 / 16383.0);
}

// Pitch and bank both change sign, -5 to 5 and 30 to -30. Thrust goes from pounds to newtons at
// 4.4480016 each, so 10000 becomes 44480.016.
TEST_F(ReadSimStateTest, ConvertsAnglesAndThrust) {
    SetVar("A:INCIDENCE ALPHA, radians", 0.1);
    SetVar("A:PLANE PITCH DEGREES, degrees", -5.0);  // the simulator's pitch is nose-down positive
    SetVar("A:PLANE BANK DEGREES, degrees", 30.0);
    SetVar("A:TURB ENG JET THRUST:1, pounds", 10000.0);
    SetVar("A:TURB ENG JET THRUST:2, pounds", 2500.0);
    ReadSimState(0.0);
    EXPECT_EQ(g_simState.alphaDeg, 0.1 * 57.29577951308232);
    EXPECT_EQ(g_simState.pitchDeg, 5.0);
    EXPECT_EQ(g_simState.pitchRad, 5.0 * 0.017453292519943295);
    EXPECT_EQ(g_simState.bankDeg, -30.0);
    EXPECT_DOUBLE_EQ(g_simState.thrustLeftN, 44480.016);
    EXPECT_DOUBLE_EQ(g_simState.thrustRightN, 11120.004);
}

// Beyond 90 degrees the angle is mirrored about the side axis and keeps its sign: 170 gives 180 -
// 170 = 10, and -95 gives -180 + 95 = -85. Exactly 90 and -90 stay as they are.
TEST_F(ReadSimStateTest, FoldsSideslipBeyondNinetyDegrees) {
    const struct {
        double betaDeg, foldedDeg;
    } cases[] = {{170, 10}, {-95, -85}, {100, 80}, {-135, -45}, {180, 0}, {90, 90}, {-90, -90}, {12.5, 12.5}};
    for (const auto& c : cases) {
        SetVar("A:INCIDENCE BETA, degrees", c.betaDeg);
        ReadSimState(0.0);
        EXPECT_EQ(g_simState.betaFoldedDeg, c.foldedDeg) << c.betaDeg;
        // The radians must come from the folded angle, not from the raw one.
        EXPECT_EQ(g_simState.betaFoldedRad, c.foldedDeg * 0.017453292519943295) << c.betaDeg;
    }
    SetVar("A:INCIDENCE BETA, degrees", 170);
    ReadSimState(0.0);
    EXPECT_DOUBLE_EQ(g_simState.betaFoldedRad, 0.17453292519943295);
}

// Both switches are on from the start, but with the electrical record cleared the result is 0.
// Then the two power sources add up to 2, and without the clamp the flags would read 2 instead of
// 1.
TEST_F(ReadSimStateTest, WarningTestSwitchesNeedPower) {
    Fake().lvarsByIndex[43] = 1.0;
    Fake().lvarsByIndex[178] = 1.0;
    ReadSimState(0.0);
    EXPECT_EQ(g_simState.warnTestFront, 0.0);
    EXPECT_EQ(g_simState.warnTestRear, 0.0);

    g_electrical.acPowerAvailable = 1.0;
    g_electrical.batteryOn = 1.0;  // the sum is clamped to 1
    ReadSimState(0.0);
    EXPECT_EQ(g_simState.warnTestFront, 1.0);
    EXPECT_EQ(g_simState.warnTestRear, 1.0);
}

// The offset is zero at a fraction of 0.25. At 0.20 the difference of 0.05 gives 0.1178 m, which
// corresponds to a chord of 2.356 m. The inertias are multiplied by 1.35581795, so 1000 becomes
// 1355.81795, and the cross term keeps its negative sign.
TEST_F(ReadSimStateTest, MassPropertiesConvertChordAndInertiaUnits) {
    SetVar("A:CG PERCENT, Percent over 100", 0.20);
    SetVar("A:TOTAL WEIGHT ROLL MOI, enum", 1000.0);  // slug ft2
    SetVar("A:TOTAL WEIGHT PITCH MOI, enum", 2000.0);
    SetVar("A:TOTAL WEIGHT YAW MOI, enum", 3000.0);
    SetVar("A:TOTAL WEIGHT CROSS COUPLED MOI, enum", -80.0);
    ReadMassProperties();
    EXPECT_EQ(g_massProperties.cgFraction, 0.20);
    EXPECT_DOUBLE_EQ(g_massProperties.cgOffsetM, 0.1178);
    EXPECT_DOUBLE_EQ(g_massProperties.Ixx, 1355.81795);
    EXPECT_DOUBLE_EQ(g_massProperties.Iyy, 2711.6359);
    EXPECT_DOUBLE_EQ(g_massProperties.Izz, 4067.45385);
    EXPECT_DOUBLE_EQ(g_massProperties.Ixz, -108.465436);

    SetVar("A:CG PERCENT, Percent over 100", 0.25);
    ReadMassProperties();
    EXPECT_EQ(g_massProperties.cgOffsetM, 0.0);
}

}  // namespace
