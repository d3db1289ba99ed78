/*
 * Steps the failure model through simulated seconds and checks three sources of damage: bird
 * strikes, ice and flaps lowered too fast for the speed. Each fixture puts the options in force
 * and sets up conditions in which the damage can occur; a test then changes the flight state in
 * the global records, runs frames and reads the results from the failure effects, the failure
 * model and the schedule. These records outlast a single case, so loops that build up damage or
 * ice clear them before each pass.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/helpers/units.h"
#include "tests/flightmodel/model/failures/failure_fixture.h"

namespace {

class BirdStrikes : public FailureModelTest {
protected:
    // Fast and low over ordinary ground: about one encounter in 63 s.
    void SetUp() override {
        FailureModelTest::SetUp();
        OptionsInForce();
        Setting("REALISM", 0.5);
        Option("BIRDS", 1.0);
        g_simState.heightAglFt = 1500.0;
        // Far beyond any flyable speed. With the low height and the realism of 0.5 it keeps
        // encounters frequent; ARareEncounterIsCountedInSixtyFourBits turns all three the other
        // way.
        g_airData.trueAirspeedMps = 10000.0;
        g_airData.groundSpeedMps = 200.0;
    }
    // Runs one-second frames until a strike is recorded or the simulated time is up. The limit
    // counts from the clock after StartFlight, and the loop ends only because Frame advances that
    // clock.
    bool StrikeWithin(double seconds) {
        StartFlight(1.0);
        const double end = Zulu() + seconds;
        while (g_failureEffects.birdStrikeDone == 0.0 && Zulu() < end) Frame(1.0);
        return g_failureEffects.birdStrikeDone == 1.0;
    }
};

TEST_F(BirdStrikes, OneStrikeHitsTheAirframeOrAnEngineAndNoMoreFollow) {
    for (std::int64_t start = 0; start < 8; ++start) {
        SCOPED_TRACE(start);
        // A strike left over from the previous pass could satisfy StrikeWithin without a new one,
        // so the model is cleared and the fixture's conditions are set again.
        ResetModel();
        SetUp();
        StartCalendarAt(kStartCalendar + 7777 * start);
        ASSERT_TRUE(StrikeWithin(3000.0));
        const FailureEffects& fx = g_failureEffects;
        if (g_failureSchedule[kPrxAirframe].applied == 1.0) {
            EXPECT_LE(std::fabs(fx.airframeDamageOffset1), 0.00001);
            // The second offset either stays at zero or repeats the first; it has no value of its
            // own.
            EXPECT_TRUE(fx.airframeDamageOffset2 == 0.0 ||
                        fx.airframeDamageOffset2 == fx.airframeDamageOffset1);
            EXPECT_EQ(g_failureSchedule[kPrxAirframe].applied, 1.0);
        } else {
            // The product below must be zero, so only one engine is hit and this sum is that
            // engine's damage. The same amount must also stand in the ice damage fields.
            const double damage = fx.leftEngineDamage + fx.rightEngineDamage;
            EXPECT_GE(damage, 1.0);
            EXPECT_LE(damage, 3.0);
            EXPECT_EQ(fx.leftEngineDamage * fx.rightEngineDamage, 0.0);
            EXPECT_EQ(fx.leftEngineIceDamage + fx.rightEngineIceDamage, damage);
        }
        // A copy, whereas fx refers to the live record: the comparisons after 2000 more seconds
        // would otherwise compare the record with itself.
        const FailureEffects after = fx;
        for (int i = 0; i < 2000; ++i) Frame(1.0);
        EXPECT_EQ(fx.airframeDamageOffset1, after.airframeDamageOffset1);
        EXPECT_EQ(fx.leftEngineDamage, after.leftEngineDamage);
        EXPECT_EQ(fx.rightEngineDamage, after.rightEngineDamage);
        EXPECT_EQ(fx.birdStrikeDone, 1.0);
    }
}

TEST_F(BirdStrikes, NoStrikeAtOrAboveTenThousandFeet) {
    g_simState.heightAglFt = 10000.0;
    EXPECT_FALSE(StrikeWithin(20000.0));
}

TEST_F(BirdStrikes, NoStrikeWithTheOptionOffOrBeforeTheOptionsCount) {
    Option("BIRDS", 0.0);
    EXPECT_FALSE(StrikeWithin(5000.0));
    Option("BIRDS", 1.0);
    // The option is on again, but at 18 s on the start-up timer the options do not count yet.
    g_engineStart.engineStartupTimer = 18.0;
    EXPECT_FALSE(StrikeWithin(5000.0));
}

// Just below 10,000 ft at a realism of 0.01 an encounter takes some 2 x
// 10^13 s: the count needs 64 bits, and the strike cannot happen.
TEST_F(BirdStrikes, ARareEncounterIsCountedInSixtyFourBits) {
    Setting("REALISM", 0.01);
    // Still 10 ft under the ceiling, so the height rule alone does not rule a strike out.
    g_simState.heightAglFt = 9990.0;
    g_airData.trueAirspeedMps = 1.0;
    EXPECT_FALSE(StrikeWithin(5000.0));
}

class Icing : public FailureModelTest {
protected:
    void SetUp() override {
        FailureModelTest::SetUp();
        OptionsInForce();
        Option("ICING", 1.0);
        Fake().simVars["A:STRUCTURAL ICE PCT, Percent"] = 5.0;
        g_airData.ambientTempK = 253.15;  // -20 C at Mach 0
        Frame(1.0, 0.0);
    }
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) Frame(1.0);
    }
};

TEST_F(Icing, IceGrowsFasterInCloudAndAtSpeed) {
    struct Case {
        double cloud, keas, perSecond;
    };
    // Cloud doubles the rate at rest from 0.16 to 0.32 % a second. Speed adds to it: 0.085 at 250
    // kt in clear air, 0.34 at 500 kt in cloud.
    for (const Case& c :
         {Case{0.0, 0.0, 0.16}, Case{1.0, 0.0, 0.32}, Case{1.0, 500.0, 0.66}, Case{0.0, 250.0, 0.245}}) {
        SCOPED_TRACE(c.perSecond);
        // Ice accumulates, so each case has to start from none for ten seconds to give exactly ten
        // times the rate.
        g_failureModel = {};
        g_failureEffects = {};
        Fake().simVars["A:AMBIENT IN CLOUD, bool"] = c.cloud;
        g_airData.keasKt = c.keas;
        for (int i = 0; i < 10; ++i) Frame(1.0);
        EXPECT_NEAR(g_failureModel.airframeIce, 10 * c.perSecond, 1e-9);
        EXPECT_NEAR(g_failureModel.leftEngineIce, 10 * c.perSecond, 1e-9);
        EXPECT_NEAR(g_failureModel.rightEngineIce, 10 * c.perSecond, 1e-9);
        EXPECT_NEAR(g_failureEffects.pitotIcePercent, 10 * c.perSecond, 1e-9);
    }
}

TEST_F(Icing, AntiIceAndPitotHeatRemoveIceAndWarmAirMeltsIt) {
    g_failureModel.leftEngineIce = g_failureModel.rightEngineIce = g_failureModel.airframeIce = 50.0;
    g_failureEffects.pitotIcePercent = 50.0;
    // Only the left engine is protected; the right one shows the plain growth. Growth and removal
    // act in the same frame: 50 + 0.16 - 2 = 48.16.
    g_engines[0].antiIce = 1.0;
    g_airData.pitotHeatPower = 1.0;
    Frame(1.0);
    EXPECT_NEAR(g_failureModel.leftEngineIce, 50.0 + 0.16 - 2.0, 1e-9);
    EXPECT_NEAR(g_failureModel.rightEngineIce, 50.16, 1e-9);
    EXPECT_NEAR(g_failureEffects.pitotIcePercent, 50.0 + 0.16 - 1.0, 1e-9);
    // At a total air temperature of 300 C and above ice melts at 3 % a second.
    g_airData.ambientTempK = 273.15 + 400.0;
    Frame(1.0);
    EXPECT_NEAR(g_failureModel.airframeIce, 50.16 + 0.16 - 3.0, 1e-9);
    // Without the icing option there is no ice.
    Option("ICING", 0.0);
    // A single frame clears all the ice at once; melting at 3 % a second would leave most of it.
    Frame(1.0);
    EXPECT_EQ(g_failureModel.leftEngineIce + g_failureModel.rightEngineIce + g_failureModel.airframeIce, 0.0);
    EXPECT_EQ(g_failureEffects.pitotIcePercent, 0.0);
}

TEST_F(Icing, TheIngestionRiskGrowsWithEngineIceAndLoad) {
    struct Case {
        double ice, g, risk;
    };
    // Going from 1 g to 6 g doubles the risk at full ice from 50 to 100. At 3.5 g, halfway, the
    // factor is 1.5, so 60 % ice gives 1.5 x 28 = 42. At 20 % ice even 6 g gives no risk.
    for (const Case& c : {Case{20.0, 6.0, 0.0}, Case{100.0, 1.0, 50.0}, Case{100.0, 6.0, 100.0},
                          Case{60.0, 3.5, 1.5 * 28.0}}) {
        g_failureModel.leftEngineIce = c.ice;
        g_dynamics.azSubstep = c.g * kGravity;
        // A frame of no length, so the ice does not grow before the risk is worked out from it.
        Frame(0.0);
        EXPECT_NEAR(g_failureModel.leftIngestionRisk, c.risk, 1e-9) << c.ice << " " << c.g;
    }
}

// Heavy ice under load breaks off into the engine: a fresh draw every whole
// second decides, and without failures enabled no draw is made, so nothing
// happens.
TEST_F(Icing, HeavyEngineIceDamagesTheEngineOnlyWithFailuresEnabled) {
    g_failureModel.leftEngineIce = 100.0;
    g_engines[1].antiIce = 1.0;  // the right engine stays clear
    g_dynamics.azSubstep = 6.0 * kGravity;
    Seconds(600);
    EXPECT_EQ(g_failureEffects.leftEngineDamage, 0.0);
    EXPECT_EQ(g_engines[0].engineDamaged, 0.0);

    // The same ice and load for another 600 s; only the realism setting changes, and with it
    // failures are enabled.
    Setting("REALISM", 0.1);
    Seconds(600);
    const FailureEffects& fx = g_failureEffects;
    EXPECT_GE(fx.leftEngineIceDamage, 1.0);
    EXPECT_LE(fx.leftEngineIceDamage, 2.0);
    EXPECT_GE(fx.leftEngineDamage, 1.0);
    EXPECT_LE(fx.leftEngineDamage, 3.0);
    EXPECT_EQ(g_engines[0].engineDamaged, 1.0);
    EXPECT_EQ(fx.rightEngineDamage, 0.0);
}

class FlapOverSpeed : public FailureModelTest {
protected:
    void SetUp() override {
        FailureModelTest::SetUp();
        OptionsInForce();
        Option("REALISTIC_SYSTEMS", 1.0);
        Setting("REALISM", 0.26);  // flap damage needs more than 0.25
        g_flightControls.flapPositionDeg = 45.0;
        g_airData.keasKt = 350.0;
    }
};

// At 350 kt the flaps may stand at 2 degrees; 43 degrees beyond it every
// draw (0 to 43) jams both flaps in the first whole second.
TEST_F(FlapOverSpeed, FullFlapsAt350KnotsJamAtOnce) {
    Frame(0.25, 0.0);
    Frame();
    EXPECT_EQ(g_failureEffects.leftFlapJammed, 1.0);
    EXPECT_EQ(g_failureEffects.rightFlapJammed, 1.0);
    // The flaps jam where they stand, not at the 2 degrees allowed.
    EXPECT_EQ(g_failureEffects.leftFlapJamPosition, 45.0);
    EXPECT_EQ(g_failureEffects.rightFlapJamPosition, 45.0);
}

TEST_F(FlapOverSpeed, NoDamageWithinTheAllowedAngleOrWithoutTheOption) {
    struct Case {
        double keas, flaps, realism, realistic;
    };
    // The allowed angle falls from 45 degrees at 280 kt to 2 at 350 kt, so 315 kt, halfway, allows
    // 23.5. The first two cases stand exactly on that limit, the third exactly on the realism
    // threshold, and the last has the option off.
    for (const Case& c : {Case{280.0, 45.0, 0.26, 1.0}, Case{315.0, 23.5, 0.26, 1.0},
                          Case{350.0, 45.0, 0.25, 1.0}, Case{350.0, 45.0, 0.26, 0.0}}) {
        SCOPED_TRACE(c.keas);
        g_failureEffects = {};
        g_airData.keasKt = c.keas;
        g_flightControls.flapPositionDeg = c.flaps;
        Setting("REALISM", c.realism);
        Option("REALISTIC_SYSTEMS", c.realistic);
        for (int i = 0; i < 300; ++i) Frame(1.0);
        EXPECT_EQ(g_failureEffects.leftFlapJammed + g_failureEffects.rightFlapJammed, 0.0);
    }
}

TEST_F(FlapOverSpeed, AScheduledFlapFailureWaitsWhileTheFlapsAreOverSped) {
    Schedule("FLP", 1.0, 0.0, 1.0);
    StartFlight();
    FailByRequest({kPrxFlp});
    // The request is held back, not dropped: the overspeed jams the flaps first, and the scheduled
    // failure is applied in the next frame once 250 kt allows the full 45 degrees.
    EXPECT_EQ(g_failureSchedule[kPrxFlp].applied, 0.0);
    EXPECT_EQ(g_failureEffects.leftFlapJammed, 1.0);
    g_airData.keasKt = 250.0;
    Frame();
    EXPECT_EQ(g_failureSchedule[kPrxFlp].applied, 1.0);
    EXPECT_EQ(Published(kPrxFlp), 1.0);
    EXPECT_GE(g_failureEffects.flapJamPositionDeg, 0.0);
    EXPECT_LE(g_failureEffects.flapJamPositionDeg, 45.0);
}

}  // namespace
