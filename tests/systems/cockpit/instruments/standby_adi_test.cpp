// The standby attitude indicators on their records: the cold and the
// ready-to-fly start, erection rates, the cage (and its bound at time steps
// that would never end it), the run-down and tumble without power, and the
// recapture when power returns.
#include "systems/cockpit/instruments/standby_adi.h"

#include <gtest/gtest.h>

#include "systems/cockpit/instruments/instrument_records.h"
#include "tests/systems/cockpit/instruments/instrument_doubles.h"

namespace {

using instrument_test::g_world;
using instrument_test::L;

class StandbyAdi : public testing::Test {
protected:
    void SetUp() override {
        instrument_test::Reset();
        instrument_test::SetAttitude(2.0, -3.0);
        instrument_test::SetAVar(avar::WISKEY_COMPASS_INDICATION_DEGREES, unit::Degrees, 271.5);
    }
    static void Power(bool on) {
        g_instruments.attitudeSystemOn = 1;
        g_standbyAdi[0].power = on ? 28.0 : 0.0;
    }
    // The front indicator, uncaged and running, last updated at time `at`.
    static StandbyAdiState& Running(double at, double pitchOffset, double rollOffset) {
        StandbyAdiState& adi = g_standbyAdi[0];
        adi.caged = 0;
        adi.lastUpdateTime = at;
        adi.lastPoweredTime = at;
        adi.pitchOffset = pitchOffset;
        adi.rollOffset = rollOffset;
        return adi;
    }
};

TEST_F(StandbyAdi, AColdStartStaysCagedAndLevelUntilReleasedWithPower) {
    Power(true);
    UpdateStandbyAdi(g_standbyAdi[0], 0.0);
    UpdateStandbyAdi(g_standbyAdi[1], 0.0);
    EXPECT_EQ(L(lvar::STBY_ADI_CAGE), 1.0);
    EXPECT_EQ(L(lvar::STBY_ADI_CAGE_R), 1.0);
    UpdateStandbyAdi(g_standbyAdi[0], 0.5);
    EXPECT_EQ(L(lvar::STBY_ADI_OFF), 1.0);
    EXPECT_EQ(L(lvar::STBY_ADI_PITCH), 0.0);
    EXPECT_EQ(L(lvar::STBY_ADI_ROLL), 0.0);
    EXPECT_EQ(L(lvar::MAG_COMP), 271.5);

    StandbyAdiCageToggle(0);
    EXPECT_EQ(L(lvar::STBY_ADI_CAGE), 0.0);
    g_world.lvars[lvar::STBY_ADI_PITCHREF] = 4.0;
    UpdateStandbyAdi(g_standbyAdi[0], 1.0);
    // The gyro takes its error from where the cage left it: level.
    EXPECT_EQ(L(lvar::STBY_ADI_OFF), 0.0);
    EXPECT_EQ(L(lvar::STBY_ADI_PITCH), 4.0);
    EXPECT_EQ(L(lvar::STBY_ADI_ROLL), 0.0);
    EXPECT_DOUBLE_EQ(g_standbyAdi[0].pitchOffset, -2.0 + 0.058 * 0.5);  // and erects at once
    EXPECT_DOUBLE_EQ(g_standbyAdi[0].rollOffset, 3.0 - 0.058 * 0.5);
}

TEST_F(StandbyAdi, AReadyToFlyStartUncagesAndCountsAsPowered) {
    g_world.general.readyToFly = 1;
    UpdateStandbyAdi(g_standbyAdi[1], 7.0);
    EXPECT_EQ(g_standbyAdi[1].caged, 0);
    EXPECT_EQ(g_standbyAdi[1].lastPoweredTime, 7.0);
    EXPECT_EQ(L(lvar::STBY_ADI_CAGE_R), 0.0);
    EXPECT_EQ(L(lvar::STBY_ADI_OFF_R), 1.0);  // no power yet
}

// 0.058 degrees per second up to 7 degrees of offset, 0.025 beyond, none
// within 0.1 degree; the display follows the aircraft with the offset of
// the update before.
TEST_F(StandbyAdi, OffsetsErectAtTheirRates) {
    Power(true);
    const std::pair<double, double> cases[] = {{5.0, 5.0 - 0.58}, {10.0, 10.0 - 0.25}, {7.2, 6.95},
                                               {7.0, 7.0 - 0.58}, {-5.0, -5.0 + 0.58}, {0.1, 0.1}};
    for (const auto& [offset, erected] : cases) {
        StandbyAdiState& adi = Running(100.0, offset, -offset);
        UpdateStandbyAdi(adi, 110.0);
        EXPECT_DOUBLE_EQ(adi.pitchOffset, erected) << offset;
        EXPECT_DOUBLE_EQ(adi.rollOffset, -erected) << offset;
        EXPECT_DOUBLE_EQ(L(lvar::STBY_ADI_PITCH), 0.0 - (offset + 2.0)) << offset;
        EXPECT_DOUBLE_EQ(L(lvar::STBY_ADI_ROLL), -offset - 3.0) << offset;
        EXPECT_EQ(adi.lastPoweredTime, 110.0);
    }
}

// The attitude-system switch feeds the standby indicators too.
TEST_F(StandbyAdi, TheAttitudeSystemSwitchOffLeavesItUnpowered) {
    Power(true);
    g_instruments.attitudeSystemOn = 0;
    StandbyAdiState& adi = Running(0.0, 5.0, 0.0);
    UpdateStandbyAdi(adi, 10.0);
    EXPECT_EQ(L(lvar::STBY_ADI_OFF), 1.0);
    EXPECT_EQ(adi.pitchOffset, 5.0);  // running down: no erection
    EXPECT_EQ(adi.lastPoweredTime, 0.0);
}

// Each step takes half the value per second off until it is within 1 degree
// (at dt = 0.5: 20 x 0.75^11 and -8 x 0.75^8); at a step that could never
// end that, or one so small that it would take very long, the display is
// set on the 1-degree edge.
TEST_F(StandbyAdi, TheCageBringsTheDisplayWithinOneDegreeOfLevelAtAnyTimeStep) {
    const std::pair<double, std::pair<double, double>> cases[] = {
        {0.5, {0.84470272064208984375, -0.8009033203125}},
        {2.0, {0.0, 0.0}},
        {0.0, {1.0, -1.0}},
        {4.0, {1.0, -1.0}},
        {6.0, {1.0, -1.0}},
        {-1.0, {1.0, -1.0}},
        {1e-9, {1.0, -1.0}},
    };
    for (const auto& [dt, display] : cases) {
        StandbyAdiState& adi = g_standbyAdi[0];
        adi = StandbyAdiState{0};
        adi.lastUpdateTime = 50.0;
        adi.displayedRoll = 20.0;
        adi.displayedPitch = -8.0;
        UpdateStandbyAdi(adi, 50.0 + dt);
        EXPECT_EQ(adi.displayedRoll, display.first) << dt;
        EXPECT_EQ(adi.displayedPitch, display.second) << dt;
        EXPECT_EQ(adi.recapture, 1) << dt;
        EXPECT_EQ(L(lvar::STBY_ADI_OFF), 1.0) << dt;
    }
}

// Power lost: the gyro follows for 540 s, then drifts away from level at
// 0.025 degrees per second, at most to 30 degrees; power back, the display
// keeps the drift as its offset and erects it.
TEST_F(StandbyAdi, WithoutPowerItRunsDownThenTumblesAndPowerRecapturesIt) {
    Power(true);
    StandbyAdiState& adi = Running(0.0, 0.5, 0.0);
    Power(false);
    UpdateStandbyAdi(adi, 540.0);
    EXPECT_EQ(adi.displayedPitch, 2.5);
    EXPECT_EQ(adi.displayedRoll, -3.0);
    UpdateStandbyAdi(adi, 550.0);
    EXPECT_DOUBLE_EQ(adi.displayedPitch, 2.75);
    EXPECT_DOUBLE_EQ(adi.displayedRoll, -3.25);
    UpdateStandbyAdi(adi, 2000.0);
    EXPECT_EQ(adi.displayedPitch, 30.0);
    EXPECT_EQ(adi.displayedRoll, -30.0);

    Power(true);
    UpdateStandbyAdi(adi, 2001.0);
    EXPECT_EQ(adi.displayedPitch, 30.0);  // the drifted display stays
    EXPECT_EQ(adi.displayedRoll, -30.0);
    EXPECT_DOUBLE_EQ(adi.pitchOffset, 28.0 - 0.025);
    EXPECT_DOUBLE_EQ(adi.rollOffset, -27.0 + 0.025);
    EXPECT_EQ(L(lvar::STBY_ADI_OFF), 0.0);
}

}  // namespace
