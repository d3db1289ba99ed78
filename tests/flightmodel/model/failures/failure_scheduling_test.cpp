#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_parts.h"
#include "flightmodel/model/gear/gear_records.h"
#include "tests/flightmodel/model/failures/failure_fixture.h"

namespace {

constexpr const char* kPrefixes[kPrxFailureSlots] = {"AIRFRAME", "HTAIL", "AIL", "RUD", "FLP", "AB",
                                                     "LG",       "HYD",   "PW",  "SAS", "ELEC"};

bool NoEffects() {
    static const FailureEffects none{};
    return std::memcmp(&g_failureEffects, &none, sizeof none) == 0;
}

// The engines' tree that ran: 1 for a nozzle, accessory level 1 or engine
// damage 1; 2 for accessory level 2 or engine damage 2.
double EngineTree() {
    const FailureEffects& fx = g_failureEffects;
    return std::max({g_failureSchedule[kPrxPw].level, fx.leftEngineDamage, fx.rightEngineDamage,
                     fx.leftNozzleFailed, fx.rightNozzleFailed});
}

class FailureScheduling : public FailureModelTest {
protected:
    // A frame at a realism of 0.5 (factor 1) with the clock stopped, so that
    // no system draws again: only this system's draw can pass its thresholds.
    void FrameWithOneDraw(int slot, double draw) {
        Restart();
        Setting("REALISM", 0.5);
        StopClock();
        StartFlight();
        for (FailureSchedule& s : g_failureSchedule) s.randomDraw = 1e9;
        g_failureSchedule[slot].randomDraw = draw;
        Frame();
    }
};

TEST_F(FailureScheduling, WithRealismAtZeroNothingFails) {
    for (const char* prefix : kPrefixes) Schedule(prefix, 1.0, 1.0, 2.0);
    Frame(0.25, 0.0);
    while (Zulu() < 1200.0) {
        for (int slot = 0; slot < kPrxFailureSlots; ++slot) Request(slot);
        Frame();
    }
    for (int slot = 0; slot < kPrxFailureSlots; ++slot) EXPECT_EQ(Published(slot), 0.0) << kPrefixes[slot];
    EXPECT_TRUE(NoEffects());
    EXPECT_EQ(g_failureModel.failuresEnabled, 0.0);
}

// Counting starts 4 s after failures became enabled (zulu 1004, which counts
// the second from 1003); the system fails in the first frame in which more
// than 60 whole seconds are counted.
TEST_F(FailureScheduling, ModeOneFailsOnceMoreThanTheFailureTimeIsCounted) {
    struct Case {
        double levelSetting, level, jammed;
    };
    for (const Case& c : {Case{1.0, 1.0, 0.0}, Case{2.0, 2.0, 1.0}, Case{5.0, 2.0, 1.0}}) {
        SCOPED_TRACE(c.levelSetting);
        Restart();
        Setting("REALISM", 0.1);
        Schedule("AB", 1.0, 1.0, c.levelSetting);
        StartFlight();
        RunUntilZulu(1064.0);
        EXPECT_EQ(Published(kPrxAb), 0.0);
        EXPECT_EQ(g_failureSchedule[kPrxAb].countedTime, 60.0);
        Frame();
        EXPECT_EQ(Published(kPrxAb), c.level);
        EXPECT_EQ(g_failureSchedule[kPrxAb].applied, 1.0);
        EXPECT_EQ(g_failureEffects.speedBrakeJammed, c.jammed);
    }
}

TEST_F(FailureScheduling, ModeOneWithTimeZeroNeverFailsAndWithANegativeTimeAtOnce) {
    Setting("REALISM", 0.1);
    Schedule("AB", 1.0, 0.0, 2.0);
    Schedule("SAS", 1.0, -1.0, 1.0);
    StartFlight(1.0);
    EXPECT_EQ(Published(kPrxSas), 1.0);
    RunUntilZulu(5000.0, 1.0);
    EXPECT_EQ(Published(kPrxAb), 0.0);
}

TEST_F(FailureScheduling, ChangingTheModeRestartsTheCount) {
    Setting("REALISM", 0.1);
    Schedule("AB", 0.0, 1.0, 1.0);
    StartFlight();
    RunUntilZulu(1030.0);
    Setting("AB_DMG_OPT", 1.0);
    RunUntilZulu(1090.0);
    EXPECT_EQ(Published(kPrxAb), 0.0);
    Frame();
    EXPECT_EQ(Published(kPrxAb), 1.0);
}

// The random moment lies between 0 and the failure time; counting starts
// with 1 s at zulu 1004, so the failure comes at 1004 + the moment.
TEST_F(FailureScheduling, ModeTwoFailsAtARandomMomentWithinTheFailureTime) {
    for (std::int64_t start = 0; start < 20; ++start) {
        SCOPED_TRACE(start);
        Restart(kStartCalendar + 7919 * start);
        Setting("REALISM", 0.1);
        Schedule("AB", 2.0, 1.0, 2.0);
        StartFlight();
        while (Published(kPrxAb) == 0.0 && Zulu() < 1100.0) Frame();
        EXPECT_GE(Zulu() - 0.25, 1004.0);
        EXPECT_LE(Zulu() - 0.25, 1063.0);
        EXPECT_EQ(Published(kPrxAb), 2.0);
    }
}

// Time 0 stands for 100,000,000 s, and the draw's range keeps the moment
// within 32,767 s; so it does for a time too large for any number of seconds.
TEST_F(FailureScheduling, ModeTwoWithTimeZeroFailsWithinTheDrawsRange) {
    for (double minutes : {0.0, 1e308}) {
        SCOPED_TRACE(minutes);
        Restart();
        Setting("REALISM", 0.1);
        Schedule("AB", 2.0, minutes, 1.0);
        StartFlight(1.0);
        while (Published(kPrxAb) == 0.0 && Zulu() < 1004.0 + 40000.0) Frame(1.0);
        EXPECT_EQ(Published(kPrxAb), 1.0);
        EXPECT_LE(g_failureSchedule[kPrxAb].targetTime, 32767.0);
        EXPECT_LE(Zulu() - 1.0, 1004.0 + 32767.0);
    }
}

// Below one second (either sign) there is no range to draw the moment from:
// it is the start of the count, so the system fails in the first scheduling
// frame. Any mode other than 0 and 1 acts as mode 2.
TEST_F(FailureScheduling, ModeTwoWithAFailureTimeBelowOneSecondFailsAtOnce) {
    for (double minutes : {0.005, -0.005, 1e-300}) {
        SCOPED_TRACE(minutes);
        Restart();
        Setting("REALISM", 0.1);
        Schedule("AB", 2.0, minutes, 2.0);
        Schedule("SAS", 7.0, minutes, 1.0);
        StartFlight();
        EXPECT_EQ(g_failureSchedule[kPrxAb].targetTime, 0.0);
        EXPECT_EQ(Published(kPrxAb), 2.0);
        EXPECT_EQ(Published(kPrxSas), 1.0);
    }
}

TEST_F(FailureScheduling, ARequestFailsASystemAtOnceWhoseModeIsOne) {
    Setting("REALISM", 0.1);
    Schedule("AB", 1.0, 0.0, 2.0);
    StartFlight();
    EXPECT_EQ(Published(kPrxAb), 0.0);
    FailByRequest({kPrxAb});
    EXPECT_EQ(Published(kPrxAb), 2.0);  // the request replaced by the new state
    EXPECT_EQ(g_failureEffects.speedBrakeJammed, 1.0);
}

TEST_F(FailureScheduling, ARequestRestartsTheCountOfAnotherModeFirst) {
    Setting("REALISM", 0.1);
    Schedule("AB", 0.0, 0.0, 2.0);
    StartFlight();
    FailByRequest({kPrxAb});
    EXPECT_EQ(Published(kPrxAb), 0.0);
    EXPECT_EQ(g_failureSchedule[kPrxAb].previousMode, 1.0);
    FailByRequest({kPrxAb});
    EXPECT_EQ(Published(kPrxAb), 2.0);
}

TEST_F(FailureScheduling, ARequestBeforeFailuresAreScheduledIsConsumed) {
    Setting("REALISM", 0.5);
    Schedule("RUD", 1.0, 0.0, 1.0);
    Frame(0.25, 0.0);
    FailByRequest({kPrxRud});
    EXPECT_EQ(Published(kPrxRud), 0.0);
}

// Lowering a failed system's mode repairs every failure one frame later; the
// airframe's offsets, the nose-wheel steering, the low-level gear jams, the
// leak rates and the bird strike outlive the repair.
TEST_F(FailureScheduling, LoweringAFailedSystemsModeRepairsEveryFailureOneFrameLater) {
    Setting("REALISM", 0.1);
    Schedule("AB", 1.0, 0.0, 2.0);
    Schedule("SAS", 1.0, 0.0, 1.0);
    StartFlight();
    FailByRequest({kPrxAb, kPrxSas});
    ASSERT_EQ(Published(kPrxAb), 2.0);
    ASSERT_EQ(Published(kPrxSas), 1.0);
    FailureEffects& fx = g_failureEffects;
    fx.airframeDamageOffset1 = fx.airframeDamageOffset2 = 0.0003;
    fx.noseWheelSteeringFailed = 1.0;
    fx.leftGearJammed = 1.0;
    fx.leftGearJamPosition = 0.4;
    fx.utilityHydLeakRate = fx.flightControlHydLeakRate = 0.5;
    fx.birdStrikeDone = 1.0;
    fx.leftEngineDamage = 1.0;
    g_landingGear.gearHydraulicDamage = 1.0;
    g_engines[0].engineFire = 1.0;

    Setting("AB_DMG_OPT", 0.0);
    Frame();
    EXPECT_EQ(g_failureModel.resetRequested, 1.0);
    EXPECT_EQ(Published(kPrxAb), 2.0);
    Frame();
    for (int slot = 0; slot < kPrxFailureSlots; ++slot) {
        EXPECT_EQ(Published(slot), 0.0) << kPrefixes[slot];
        EXPECT_EQ(g_failureSchedule[slot].applied, 0.0) << kPrefixes[slot];
    }
    EXPECT_EQ(fx.speedBrakeJammed, 0.0);
    EXPECT_EQ(fx.ycasFailed, 0.0);
    EXPECT_EQ(fx.ycasGainFactor, 0.0);
    EXPECT_EQ(fx.leftEngineDamage, 0.0);
    EXPECT_EQ(g_landingGear.gearHydraulicDamage, 0.0);
    EXPECT_EQ(g_engines[0].engineFire, 0.0);
    EXPECT_EQ(fx.airframeDamageOffset1, 0.0003);
    EXPECT_EQ(fx.airframeDamageOffset2, 0.0003);
    EXPECT_EQ(fx.noseWheelSteeringFailed, 1.0);
    EXPECT_EQ(fx.leftGearJammed, 1.0);
    EXPECT_EQ(fx.leftGearJamPosition, 0.4);
    EXPECT_EQ(fx.utilityHydLeakRate, 0.5);
    EXPECT_EQ(fx.flightControlHydLeakRate, 0.5);
    EXPECT_EQ(fx.birdStrikeDone, 1.0);
    // The repaired system is scheduled again with its new mode.
    EXPECT_EQ(g_failureSchedule[kPrxAb].previousMode, 0.0);
}

// Lowering the engines' mode repairs them also when their failure was an
// engine damage or a nozzle, which leaves their accessory level at 0.
TEST_F(FailureScheduling, LoweringTheEnginesModeRepairsTheirDamage) {
    for (std::int64_t start = 0; start < 12; ++start) {
        SCOPED_TRACE(start);
        Restart(kStartCalendar + 104729 * start);
        Setting("REALISM", 0.1);
        Schedule("PW", 1.0, 0.0, 2.0);
        StartFlight();
        FailByRequest({kPrxPw});
        ASSERT_GT(Published(kPrxPw), 0.0);
        Setting("PW_DMG_OPT", 0.0);
        Frame();
        Frame();
        EXPECT_EQ(Published(kPrxPw), 0.0);
        EXPECT_EQ(EngineTree(), 0.0);
    }
}

TEST_F(FailureScheduling, AFullResetWhileTheSimulationIsOffOrInCrashLimbo) {
    for (const bool limbo : {false, true}) {
        SCOPED_TRACE(limbo);
        Restart();
        Setting("REALISM", 0.1);
        Schedule("AB", 1.0, 0.0, 2.0);
        StartFlight();
        FailByRequest({kPrxAb});
        ASSERT_EQ(Published(kPrxAb), 2.0);
        g_failureEffects.rightNozzleFailed = 1.0;
        g_landingGear.noseGearCollapsed = g_landingGear.leftGearCollapsed = g_landingGear.rightGearCollapsed =
            1.0;
        g_engines[1].bearingDamage = 40.0;
        g_engines[1].engineDamaged = 1.0;
        g_failureEffects.wheelBrakeFailure = 50.0;
        g_failureEffects.rudderJammed = 1.0;
        g_dynamics.crashLimbo = limbo ? 1.0 : 0.0;
        Frame(0.25, limbo ? 1.0 : 0.0);
        EXPECT_EQ(Published(kPrxAb), 0.0);
        EXPECT_EQ(Published(kPrxPw), 0.0);
        EXPECT_EQ(g_failureModel.flightTime, 0.25);
        EXPECT_TRUE(NoEffects());
        EXPECT_EQ(g_landingGear.noseGearCollapsed + g_landingGear.leftGearCollapsed +
                      g_landingGear.rightGearCollapsed,
                  0.0);
        EXPECT_EQ(g_engines[1].bearingDamage, 0.0);
        EXPECT_EQ(g_engines[1].engineDamaged, 0.0);
        g_dynamics.crashLimbo = 0.0;
    }
}

// REALISM at 0 clears the published level of every system but the
// electrical one; the effects in place stay.
TEST_F(FailureScheduling, RealismAtZeroClearsThePublishedLevelsButTheElectricalOne) {
    Setting("REALISM", 0.1);
    Schedule("AB", 1.0, 0.0, 2.0);
    Schedule("ELEC", 1.0, 0.0, 2.0);
    StartFlight();
    FailByRequest({kPrxAb, kPrxElec});
    ASSERT_EQ(Published(kPrxAb), 2.0);
    ASSERT_EQ(Published(kPrxElec), 2.0);
    Setting("REALISM", 0.0);
    Frame();
    EXPECT_EQ(Published(kPrxAb), 0.0);
    EXPECT_EQ(Published(kPrxElec), 2.0);
    EXPECT_EQ(g_failureEffects.speedBrakeJammed, 1.0);
    EXPECT_GT(g_failureEffects.leftGeneratorFailed + g_failureEffects.rightGeneratorFailed, 0.0);
}

TEST_F(FailureScheduling, TheEnginesPublishTheirFailuresSumUpToTwo) {
    Setting("REALISM", 0.1);
    StartFlight();
    struct Case {
        double leftDamage, applied, rightDamage, leftNozzle, rightNozzle, published;
    };
    for (const Case& c : {Case{3, 0, 0, 0, 0, 2}, Case{0, 0, 0, 1, 0, 1}, Case{0, 1, 1, 0, 0, 2},
                          Case{0, 1, 0, 0, 0, 1}, Case{1, 0, 0, 0, 1, 2}, Case{0, 0, 0, 0, 0, 0}}) {
        FailureEffects& fx = g_failureEffects;
        fx.leftEngineDamage = c.leftDamage;
        fx.rightEngineDamage = c.rightDamage;
        fx.leftNozzleFailed = c.leftNozzle;
        fx.rightNozzleFailed = c.rightNozzle;
        g_failureSchedule[kPrxPw].applied = c.applied;
        Frame();
        EXPECT_EQ(Published(kPrxPw), c.published);
    }
}

TEST(FailureThresholds, AreTheRealismFactorTimesTheBaseValues) {
    struct Case {
        int slot;
        double high, low;
    };
    // At a realism of 0.5 the factor is 1.
    for (const Case& c :
         {Case{kPrxAirframe, 18, 9}, Case{kPrxHtail, 343, 64}, Case{kPrxAil, 88, 53}, Case{kPrxRud, 83, 16},
          Case{kPrxFlp, 141, 12}, Case{kPrxAb, 41, 6}, Case{kPrxLg, 40, 20}, Case{kPrxHyd, 144, 26},
          Case{kPrxPw, 830, 300}, Case{kPrxSas, 420, 10}, Case{kPrxElec, 420, 100}}) {
        EXPECT_EQ(HighThreshold(c.slot, 1.0), c.high) << kPrefixes[c.slot];
        EXPECT_EQ(LowThreshold(c.slot, 1.0), c.low) << kPrefixes[c.slot];
    }
    // At 1.0 the factor is 10000: the engines' high threshold is 8,300,000.
    EXPECT_EQ(HighThreshold(kPrxPw, 10000.0), 8300000.0);
    EXPECT_EQ(LowThreshold(kPrxSas, 10000.0), 100000.0);
    // The flight-control system's low threshold is a whole number.
    const double f = std::pow(10.0, 8.0 * 0.1 - 4.0);
    EXPECT_EQ(LowThreshold(kPrxSas, f), 0.0);
    EXPECT_EQ(LowThreshold(kPrxSas, 0.55), 5.0);
}

TEST_F(FailureScheduling, ARateDrawFailsASystemAtItsThresholds) {
    struct Case {
        int slot;
        double draw, level;
    };
    for (const Case& c :
         {Case{kPrxAb, 41, 1}, Case{kPrxAb, 6, 2}, Case{kPrxAb, 42, 0}, Case{kPrxSas, 10, 2},
          Case{kPrxSas, 11, 1}, Case{kPrxSas, 420, 1}, Case{kPrxSas, 421, 0}, Case{kPrxElec, 100, 2},
          Case{kPrxElec, 101, 1}, Case{kPrxHyd, 144, 1}, Case{kPrxHyd, 145, 0}, Case{kPrxAirframe, 9, 2},
          Case{kPrxAirframe, 19, 0}, Case{kPrxAb, 0, 0}}) {
        SCOPED_TRACE(std::string(kPrefixes[c.slot]) + " " + std::to_string(c.draw));
        FrameWithOneDraw(c.slot, c.draw);
        for (int slot = 0; slot < kPrxFailureSlots; ++slot)
            EXPECT_EQ(Published(slot), slot == c.slot ? c.level : 0.0) << kPrefixes[slot];
    }
}

TEST_F(FailureScheduling, TheEnginesRateDrawPicksTheirTree) {
    struct Case {
        double draw, tree;
    };
    for (const Case& c : {Case{830, 1}, Case{301, 1}, Case{300, 2}, Case{1, 2}, Case{831, 0}}) {
        SCOPED_TRACE(c.draw);
        FrameWithOneDraw(kPrxPw, c.draw);
        EXPECT_EQ(EngineTree(), c.tree);
    }
}

// A draw of 0 is no draw: with the clock stopped from the start nothing is
// drawn, and even at the highest realism nothing fails.
TEST_F(FailureScheduling, NoSystemFailsBeforeItsFirstDraw) {
    Setting("REALISM", 1.0);
    SetZulu(0.0);
    StopClock();
    StartFlight();
    for (int i = 0; i < 80; ++i) Frame();
    for (int slot = 0; slot < kPrxFailureSlots; ++slot) {
        EXPECT_EQ(g_failureSchedule[slot].randomDraw, 0.0);
        EXPECT_EQ(Published(slot), 0.0) << kPrefixes[slot];
    }
}

TEST_F(FailureScheduling, TheRateDrawsAreWholeNumbersFromOneTo3608205601) {
    Setting("REALISM", 0.1);
    StartFlight(1.0);
    for (int i = 0; i < 300; ++i) {
        Frame(1.0);
        for (const FailureSchedule& s : g_failureSchedule) {
            ASSERT_GE(s.randomDraw, 1.0);
            ASSERT_LE(s.randomDraw, 3608205601.0);
            ASSERT_EQ(s.randomDraw, std::floor(s.randomDraw));
        }
    }
}

// At a realism of 1.0 the engines fail within the first minute in nearly
// every flight (a chance of about 0.058 a second); at 0.1 every threshold
// is below the smallest draw.
TEST_F(FailureScheduling, TheRealismSetsTheRateOfRandomFailures) {
    Setting("REALISM", 1.0);
    StartFlight(1.0);
    RunUntilZulu(1604.0, 1.0);
    EXPECT_GT(Published(kPrxPw), 0.0);

    Restart();
    Setting("REALISM", 0.1);
    StartFlight(1.0);
    RunUntilZulu(kStartZulu + 3600.0, 1.0);
    for (int slot = 0; slot < kPrxFailureSlots; ++slot) EXPECT_EQ(Published(slot), 0.0) << kPrefixes[slot];
}

TEST_F(FailureScheduling, WholeSecondsFollowTheClockAcrossMidnight) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double before, after, elapsed, lastWholeSecond;
    };
    for (const Case& c :
         {Case{50000.0, 50003.5, 3, 50003}, Case{86399.75, 0.0, 1, 0}, Case{86398.5, 1.25, 3, 1},
          Case{1000.5, 990.5, -10, 990}, Case{50000.0, 7000.0, -43000, 7000}, Case{1000.5, 1000.75, 0, 1000},
          Case{1000.5, nan, 0, 1000}}) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after));
        SetZulu(c.before);
        Frame();
        SetZulu(c.after);
        Frame();
        EXPECT_EQ(g_failureModel.secondsElapsed, c.elapsed);
        EXPECT_EQ(g_failureModel.lastWholeSecond, c.lastWholeSecond);
    }
}

TEST_F(FailureScheduling, ASettingThatIsNoFiniteNumberCountsAsZero) {
    Setting("REALISM", std::numeric_limits<double>::quiet_NaN());
    Frame();
    EXPECT_EQ(g_failureModel.failuresEnabled, 0.0);
    Setting("REALISM", 0.1);
    Schedule("AB", 1.0, 0.0, 2.0);
    StartFlight();
    ASSERT_EQ(g_failureSchedule[kPrxAb].previousMode, 1.0);
    Setting("AB_DMG_OPT", std::numeric_limits<double>::infinity());
    Frame();
    EXPECT_EQ(g_failureSchedule[kPrxAb].previousMode, 0.0);
}

TEST_F(FailureScheduling, TheOptionFlagsCountFromNineteenSecondsOfTheStartUpTimer) {
    for (const char* option : {"ICING", "LG_EFFECTS", "REALISTIC_ENGINES", "REALISTIC_SYSTEMS"})
        Option(option, 1.0);
    for (double timer : {0.0, 18.99}) {
        g_engineStart.engineStartupTimer = timer;
        Frame();
        const FailureOptions& o = g_failureOptions;
        EXPECT_EQ(o.icingOn + o.gearEffectsOn + o.realisticEnginesOn + o.realisticSystemsOn, 0.0) << timer;
    }
    g_engineStart.engineStartupTimer = 19.0;
    Frame();
    const FailureOptions& o = g_failureOptions;
    EXPECT_EQ(o.icingOn, 1.0);
    EXPECT_EQ(o.gearEffectsOn, 1.0);
    EXPECT_EQ(o.realisticEnginesOn, 1.0);
    EXPECT_EQ(o.realisticSystemsOn, 1.0);
}

// The realism and option flags, then the settings of each system in their
// own order, then the bird and icing variables.
TEST_F(FailureScheduling, ReadsTheSettingsByNameEveryFrame) {
    g_simState.simOn = 1.0;
    FailureFrame();
    std::vector<std::string> expected = {"L:REALISM, enum",
                                         "L:BIRDS, bool",
                                         "L:ICING, bool",
                                         "L:LG_EFFECTS, bool",
                                         "L:REALISTIC_ENGINES, bool",
                                         "L:REALISTIC_SYSTEMS, bool"};
    for (const char* prefix :
         {"AIRFRAME", "HTAIL", "AIL", "AB", "RUD", "FLP", "LG", "PW", "HYD", "ELEC", "SAS"})
        for (const char* suffix : {"_DMG_OPT", "_DMG_TIME", "_DMG_LVL"})
            expected.push_back(std::string("L:") + prefix + suffix + ", enum");
    for (const char* simVar :
         {"A:SURFACE TYPE, enum", "A:STRUCTURAL ICE PCT, Percent", "A:AMBIENT IN CLOUD, bool"})
        expected.push_back(simVar);
    EXPECT_EQ(Fake().Reads(), expected);
}

}  // namespace
