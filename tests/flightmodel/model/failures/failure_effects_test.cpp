// The damage effects of each system's failure at each level. The reseeded
// decisions follow the calendar clock, so each case fails its system under
// a range of calendar starts and checks what every outcome must satisfy.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/gear/gear_records.h"
#include "tests/flightmodel/model/failures/failure_fixture.h"

namespace {

// One parameterized test runs a table that pairs a system, a failure level and a check function.
// For each of 25 calendar starts it writes these surface and gear positions, requests the failure
// and lets the check read the resulting effects. The positions must be in place before the
// request, because several checks expect a jam to hold exactly the value given here. They are
// nonzero and the three gear legs differ, so a captured position can be told from a cleared field
// and one leg from another. Two further tests cover rules that need more than one frame.
constexpr double kStabilatorDeg = -3.5;
constexpr double kAileronDifferentialDeg = 8.0;
constexpr double kRudderDeg = 4.0;
constexpr double kFlapDeg = 20.0;
constexpr double kNose = 0.6, kLeft = 0.7, kRight = 0.8;

// Measures how far value / step lies from the nearest integer: 0.34 in steps of 0.17 gives 2 and
// passes, 0.25 gives 1.47 and fails. Zero and negative multiples pass too. The 1e-6 absorbs the
// rounding of the division, so an exact comparison would not do.
bool WholeMultiple(double value, double step) {
    const double n = value / step;
    return std::fabs(n - std::round(n)) < 1e-6;
}

// Counts only values of exactly 1.0, so a level of 2.0 adds nothing. That lets EnginesLow mix
// levels with plain flags in one list.
int Count(std::initializer_list<double> flags) {
    int n = 0;
    for (double f : flags) n += f == 1.0 ? 1 : 0;
    return n;
}

void AirframeLow() {
    const FailureEffects& fx = g_failureEffects;
    EXPECT_EQ(fx.airframeDamageOffset1, fx.airframeDamageOffset2);
    // 50 steps of 0.00001 to either side; the 1e-12 allows for rounding at the limit itself.
    EXPECT_LE(std::fabs(fx.airframeDamageOffset1), 0.0005 + 1e-12);
    EXPECT_TRUE(WholeMultiple(fx.airframeDamageOffset1, 0.00001));
}

void AirframeHigh() {
    const FailureEffects& fx = g_failureEffects;
    EXPECT_EQ(fx.airframeDamageOffset1, fx.airframeDamageOffset2);
    // The same 50 steps as at the low level, each twice as large.
    EXPECT_LE(std::fabs(fx.airframeDamageOffset1), 0.001 + 1e-12);
    EXPECT_TRUE(WholeMultiple(fx.airframeDamageOffset1, 0.00002));
}

void StabilatorLow() {
    const FailureEffects& fx = g_failureEffects;
    EXPECT_EQ(fx.stabilatorJamPosition, 0.0);
    // The interconnect failure and an offset exclude each other here. The offset reaches at most 5
    // steps of 0.17 to either side and may also come out as 0.
    if (fx.flapSlabInterconnectFailed == 1.0) {
        EXPECT_EQ(fx.stabilatorOffsetDeg, 0.0);
    } else {
        EXPECT_LE(std::fabs(fx.stabilatorOffsetDeg), 0.85 + 1e-12);
        EXPECT_TRUE(WholeMultiple(fx.stabilatorOffsetDeg, 0.17));
    }
}

void StabilatorHigh() {
    const FailureEffects& fx = g_failureEffects;
    // Unlike at the low level, the interconnect failure may now come with an offset, up to 10
    // steps of 0.17. The other outcome freezes the surface where it stood, at -3.5, with no
    // offset.
    if (fx.flapSlabInterconnectFailed == 1.0) {
        EXPECT_EQ(fx.stabilatorJamPosition, 0.0);
        EXPECT_LE(std::fabs(fx.stabilatorOffsetDeg), 1.7 + 1e-12);
        EXPECT_TRUE(WholeMultiple(fx.stabilatorOffsetDeg, 0.17));
    } else {
        EXPECT_EQ(fx.stabilatorJamPosition, kStabilatorDeg);
        EXPECT_EQ(fx.stabilatorOffsetDeg, 0.0);
    }
}

void AileronLow() {
    const FailureEffects& fx = g_failureEffects;
    // Exactly one side may fail. The assertion leaves this function if not, since the choice of
    // side below would then mean nothing; the caller's loop still goes on to the next start.
    ASSERT_EQ(fx.leftAileronFailed + fx.rightAileronFailed, 1.0);
    const double offset = fx.leftAileronFailed == 1.0 ? fx.leftAileronOffset : fx.rightAileronOffset;
    const double other = fx.leftAileronFailed == 1.0 ? fx.rightAileronOffset : fx.leftAileronOffset;
    EXPECT_LE(std::fabs(offset), 0.05 + 1e-12);
    EXPECT_EQ(other, 0.0);
}

void AileronHigh() {
    const FailureEffects& fx = g_failureEffects;
    ASSERT_EQ(fx.leftAileronFailed + fx.rightAileronFailed, 1.0);
    const double offset = fx.leftAileronFailed == 1.0 ? fx.leftAileronOffset : fx.rightAileronOffset;
    // The failed side keeps half of the differential present at the failure: 8.0 gives 4.0.
    EXPECT_EQ(offset, kAileronDifferentialDeg * 0.5);
}

void RudderLow() {
    const FailureEffects& fx = g_failureEffects;
    EXPECT_EQ(fx.rudderJammed, 0.0);
    // At least one of the two must be 0: the outcome is either a reduced effectiveness of at most
    // 0.5 or an offset, not both.
    EXPECT_TRUE(fx.rudderEffectiveness == 0.0 || fx.rudderOffsetDeg == 0.0);
    EXPECT_GE(fx.rudderEffectiveness, 0.0);
    EXPECT_LE(fx.rudderEffectiveness, 0.5);
    EXPECT_LE(std::fabs(fx.rudderOffsetDeg), 1.5 + 1e-12);
}

void RudderHigh() {
    const FailureEffects& fx = g_failureEffects;
    // The effectiveness is gone in both outcomes; they differ in whether the rudder is jammed at
    // its 4.0 degrees or gets an offset of up to 6.
    EXPECT_EQ(fx.rudderEffectiveness, 0.0);
    if (fx.rudderJammed == 1.0) {
        EXPECT_EQ(fx.rudderJamPosition, kRudderDeg);
        EXPECT_EQ(fx.rudderOffsetDeg, 0.0);
    } else {
        EXPECT_LE(std::fabs(fx.rudderOffsetDeg), 6.0 + 1e-12);
    }
}

void FlapsLow() {
    const FailureEffects& fx = g_failureEffects;
    // The low level's jam position may lie anywhere from 0 to 45, whatever the present 20 degrees;
    // the high level instead holds each side at that present position.
    EXPECT_GE(fx.flapJamPositionDeg, 0.0);
    EXPECT_LE(fx.flapJamPositionDeg, 45.0);
    EXPECT_EQ(fx.leftFlapJammed + fx.rightFlapJammed, 0.0);
}

void FlapsHigh() {
    const FailureEffects& fx = g_failureEffects;
    EXPECT_EQ(fx.leftFlapJammed, 1.0);
    EXPECT_EQ(fx.rightFlapJammed, 1.0);
    EXPECT_EQ(fx.leftFlapJamPosition, kFlapDeg);
    EXPECT_EQ(fx.rightFlapJamPosition, kFlapDeg);
}

void SpeedBrakeLow() { EXPECT_EQ(g_failureEffects.speedBrakeJammed, 0.0); }
void SpeedBrakeHigh() { EXPECT_EQ(g_failureEffects.speedBrakeJammed, 1.0); }

void GearLow() {
    const FailureEffects& fx = g_failureEffects;
    EXPECT_EQ(Count({fx.noseWheelSteeringFailed, fx.leftGearJammed, fx.noseGearJammed, fx.rightGearJammed}),
              1);
    // Flag times position checks both cases at once: with the left leg jammed its position must be
    // 0.7 and the other two 0.
    EXPECT_EQ(fx.leftGearJamPosition, fx.leftGearJammed * kLeft);
    EXPECT_EQ(fx.noseGearJamPosition, fx.noseGearJammed * kNose);
    EXPECT_EQ(fx.rightGearJamPosition, fx.rightGearJammed * kRight);
}

void GearHigh() {
    const FailureEffects& fx = g_failureEffects;
    const int held = Count({fx.noseGearHeld, fx.leftGearHeld, fx.rightGearHeld});
    // The brake failure is an amount up to 100 and not a flag, so it is tested for being above 0
    // and added to the count of held legs.
    EXPECT_EQ(held + (fx.wheelBrakeFailure > 0.0 ? 1 : 0), 1);
    EXPECT_LE(fx.wheelBrakeFailure, 100.0);
    EXPECT_EQ(fx.noseGearHeldPosition, fx.noseGearHeld * kNose);
    EXPECT_EQ(fx.leftGearHeldPosition, fx.leftGearHeld * kLeft);
    EXPECT_EQ(fx.rightGearHeldPosition, fx.rightGearHeld * kRight);
}

// Tree 1: a nozzle, the accessory level 1 or an engine damage of 1.
void EnginesLow() {
    const FailureEffects& fx = g_failureEffects;
    const FailureSchedule& pw = g_failureSchedule[kPrxPw];
    EXPECT_EQ(Count({fx.leftNozzleFailed, fx.rightNozzleFailed, pw.level, fx.leftEngineDamage,
                     fx.rightEngineDamage}),
              1);
    // 1 when the accessory was the outcome, 0 when a nozzle or an engine damage was. The published
    // state below is 1 in each case.
    EXPECT_EQ(pw.applied, pw.level);
    EXPECT_EQ(g_prxData.failureState[kPrxPw], 1.0);
}

// Tree 2: the accessory level 2, which fails a drive with its hydraulic
// system or an oil system, or an engine damage of 2.
void EnginesHigh() {
    const FailureEffects& fx = g_failureEffects;
    const FailureSchedule& pw = g_failureSchedule[kPrxPw];
    if (pw.level == 2.0) {
        EXPECT_EQ(pw.applied, 1.0);
        EXPECT_EQ(
            Count({fx.leftEngineDriveFailed, fx.rightEngineDriveFailed, fx.leftOilFailed, fx.rightOilFailed}),
            1);
        // The left drive goes with the utility system, the right one with the flight controls.
        // When an oil system failed instead, both drive flags are 0, so these lines also demand
        // intact hydraulics and no leak.
        EXPECT_EQ(fx.utilityHydFailed, fx.leftEngineDriveFailed);
        EXPECT_EQ(fx.utilityHydLeakRate, fx.leftEngineDriveFailed);
        EXPECT_EQ(fx.flightControlHydFailed, fx.rightEngineDriveFailed);
        EXPECT_EQ(fx.flightControlHydLeakRate, fx.rightEngineDriveFailed);
        EXPECT_EQ(g_prxData.failureState[kPrxPw], 1.0);
    } else {
        EXPECT_EQ(fx.leftEngineDamage + fx.rightEngineDamage, 2.0);
        // The sum alone would accept a damage of 1 on each engine; the product demands that one
        // engine has it all.
        EXPECT_EQ(fx.leftEngineDamage * fx.rightEngineDamage, 0.0);
        // The published state tells the outcomes apart: 2 for an engine damage, but 1 for the
        // accessory although its level is 2.
        EXPECT_EQ(g_prxData.failureState[kPrxPw], 2.0);
    }
}

void HydraulicsLow() {
    EXPECT_EQ(g_failureEffects.utilityHydFailed + g_failureEffects.flightControlHydFailed, 0.0);
}

void ExpectBothLeakSlowly() {
    const FailureEffects& fx = g_failureEffects;
    EXPECT_EQ(fx.utilityHydLeakRate, fx.flightControlHydLeakRate);
    EXPECT_GE(fx.utilityHydLeakRate, 1.0 / 299.0);
    EXPECT_LE(fx.utilityHydLeakRate, 1.0 / 60.0);
}

void HydraulicsHigh() {
    const FailureEffects& fx = g_failureEffects;
    ASSERT_GT(fx.utilityHydFailed + fx.flightControlHydFailed, 0.0);
    // With a single failure the sum must be 1.0, so the failed system leaks at the full rate and
    // the other adds nothing, whichever it is.
    if (fx.utilityHydFailed == 1.0 && fx.flightControlHydFailed == 1.0)
        ExpectBothLeakSlowly();
    else
        EXPECT_EQ(fx.utilityHydLeakRate + fx.flightControlHydLeakRate, 1.0);
}

// A hard landing leaves only one of the outcomes that HydraulicsHigh accepts: both systems failed.
void HydraulicsHighAfterAHardLanding() {
    EXPECT_EQ(g_failureEffects.utilityHydFailed, 1.0);
    EXPECT_EQ(g_failureEffects.flightControlHydFailed, 1.0);
    ExpectBothLeakSlowly();
}

void YawDamperLow() {
    EXPECT_EQ(g_failureEffects.ycasFailed, 1.0);
    EXPECT_EQ(g_failureEffects.ycasGainFactor, 0.2);
    EXPECT_EQ(g_failureEffects.ycasHardover, 0.0);
}

void YawDamperHigh() {
    const FailureEffects& fx = g_failureEffects;
    EXPECT_EQ(fx.ycasFailed, 1.0);
    // A hardover takes its sign or 0 from the gain factor; without one the gain is ten times the
    // normal instead of the low level's 0.2.
    if (fx.ycasHardover == 1.0)
        EXPECT_TRUE(fx.ycasGainFactor == -1.0 || fx.ycasGainFactor == 0.0 || fx.ycasGainFactor == 1.0);
    else
        EXPECT_EQ(fx.ycasGainFactor, 10.0);
}

void ElectricalLow() {
    const FailureEffects& fx = g_failureEffects;
    EXPECT_EQ(Count({fx.leftGeneratorFailed, fx.rightGeneratorFailed, fx.batteryFailed, fx.acCrossoverFailed,
                     fx.leftEssentialDcBusFailed, fx.rightEssentialDcBusFailed}),
              1);
}

void ElectricalHigh() {
    const FailureEffects& fx = g_failureEffects;
    EXPECT_EQ(fx.batteryFailed + fx.leftEssentialDcBusFailed + fx.rightEssentialDcBusFailed, 0.0);
    const int crossover = fx.acCrossoverFailed == 1.0 ? 1 : 0;
    const int generators = Count({fx.leftGeneratorFailed, fx.rightGeneratorFailed});
    // Two failures in either case: the crossover with one generator, or both generators.
    EXPECT_TRUE((crossover == 1 && generators == 1) || (crossover == 0 && generators == 2));
}

// `prefix` schedules the failure and `slot` requests it and reads it back, so both must name the
// same system. `hardLanding` comes last with a default so that the table's entries can leave it
// out.
struct EffectCase {
    const char* prefix;
    int slot;
    double level;
    void (*check)();
    bool hardLanding = false;
};

// Google Test prints the parameter with this in its reports; it must stay in the namespace of
// EffectCase to be found.
std::ostream& operator<<(std::ostream& os, const EffectCase& c) {
    return os << c.prefix << " level " << c.level;
}

class FailureEffectsTest : public FailureModelTest, public testing::WithParamInterface<EffectCase> {};

TEST_P(FailureEffectsTest, EveryOutcomeOfTheFailureIsOneTheTableAllows) {
    const EffectCase& c = GetParam();
    for (std::int64_t start = 0; start < 25; ++start) {
        SCOPED_TRACE(start);
        Restart(kStartCalendar + 15485863 * start);
        Setting("REALISM", 0.1);
        Schedule(c.prefix, 1.0, 0.0, c.level);
        g_flightControls.stabilatorDeg = kStabilatorDeg;
        g_flightControls.aileronDifferentialDeg = kAileronDifferentialDeg;
        g_flightControls.rudderDeg = kRudderDeg;
        g_flightControls.flapPositionDeg = kFlapDeg;
        g_landingGear.nosePosition = kNose;
        g_landingGear.leftPosition = kLeft;
        g_landingGear.rightPosition = kRight;
        StartFlight();
        // Set before the request, as it narrows the hydraulic outcomes, and written in both cases
        // so that each pass states its own condition.
        g_landingGear.gearHydraulicDamage = c.hardLanding ? 1.0 : 0.0;
        FailByRequest({c.slot});
        // The engines' slot is left out because some of its outcomes leave `applied` at 0 or
        // publish another level than the scheduled one; its two checks test both values
        // themselves.
        if (c.slot != kPrxPw) {
            EXPECT_EQ(g_failureSchedule[c.slot].applied, 1.0);
            EXPECT_EQ(Published(c.slot), c.level);
        }
        c.check();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Systems, FailureEffectsTest,
    testing::Values(
        EffectCase{"AIRFRAME", kPrxAirframe, 1, AirframeLow},
        EffectCase{"AIRFRAME", kPrxAirframe, 2, AirframeHigh},
        EffectCase{"HTAIL", kPrxHtail, 1, StabilatorLow}, EffectCase{"HTAIL", kPrxHtail, 2, StabilatorHigh},
        EffectCase{"AIL", kPrxAil, 1, AileronLow}, EffectCase{"AIL", kPrxAil, 2, AileronHigh},
        EffectCase{"RUD", kPrxRud, 1, RudderLow}, EffectCase{"RUD", kPrxRud, 2, RudderHigh},
        EffectCase{"FLP", kPrxFlp, 1, FlapsLow}, EffectCase{"FLP", kPrxFlp, 2, FlapsHigh},
        EffectCase{"AB", kPrxAb, 1, SpeedBrakeLow}, EffectCase{"AB", kPrxAb, 2, SpeedBrakeHigh},
        EffectCase{"LG", kPrxLg, 1, GearLow}, EffectCase{"LG", kPrxLg, 2, GearHigh},
        EffectCase{"PW", kPrxPw, 1, EnginesLow}, EffectCase{"PW", kPrxPw, 2, EnginesHigh},
        EffectCase{"HYD", kPrxHyd, 1, HydraulicsLow}, EffectCase{"HYD", kPrxHyd, 2, HydraulicsHigh},
        EffectCase{"HYD", kPrxHyd, 2, HydraulicsHighAfterAHardLanding, true},
        EffectCase{"SAS", kPrxSas, 1, YawDamperLow}, EffectCase{"SAS", kPrxSas, 2, YawDamperHigh},
        EffectCase{"ELEC", kPrxElec, 1, ElectricalLow}, EffectCase{"ELEC", kPrxElec, 2, ElectricalHigh}),
    [](const testing::TestParamInfo<EffectCase>& info) {
        // Test names allow no decimal point, hence the cast to int. The suffix keeps names unique,
        // as HYD appears twice at level 2.
        return std::string(info.param.prefix) + "_" + std::to_string(static_cast<int>(info.param.level)) +
               (info.param.hardLanding ? "_after_a_hard_landing" : "");
    });

// A collapsed leg stops the landing-gear failure's effects, not its level.
TEST_F(FailureModelTest, ACollapsedLegHoldsBackTheLandingGearEffects) {
    Setting("REALISM", 0.1);
    Schedule("LG", 1.0, 0.0, 2.0);
    StartFlight();
    g_landingGear.leftGearCollapsed = 1.0;
    FailByRequest({kPrxLg});
    EXPECT_EQ(Published(kPrxLg), 2.0);
    EXPECT_EQ(g_failureSchedule[kPrxLg].applied, 0.0);
    // The effects were only held back: the next frame applies them without a second request.
    g_landingGear.leftGearCollapsed = 0.0;
    Frame();
    EXPECT_EQ(g_failureSchedule[kPrxLg].applied, 1.0);
}

TEST_F(FailureModelTest, AFailedAccessoryDriveTakesItsHydraulicSystemWithIt) {
    Setting("REALISM", 0.1);
    StartFlight();
    FailureEffects& fx = g_failureEffects;
    // Both systems start as failed with a slow leak, written directly and not through a schedule.
    // Each drive failure must then raise only its own system's rate from 0.01 to 1.0 in the next
    // frame: the right drive first, with the utility system unchanged, then the left.
    fx.utilityHydFailed = 1.0;
    fx.utilityHydLeakRate = 0.01;
    fx.flightControlHydFailed = 1.0;
    fx.flightControlHydLeakRate = 0.01;
    fx.rightEngineDriveFailed = 1.0;
    Frame();
    EXPECT_EQ(fx.utilityHydLeakRate, 0.01);
    EXPECT_EQ(fx.flightControlHydLeakRate, 1.0);
    fx.leftEngineDriveFailed = 1.0;
    Frame();
    EXPECT_EQ(fx.utilityHydLeakRate, 1.0);
}

}  // namespace
