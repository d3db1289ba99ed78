/*
 * Runs the air-data step frame by frame against a fake simulator and checks what it leaves in the
 * model's global records, in the shared data block and on the gauges. The fixture supplies the
 * tables, a fixed time step and full bus power; a test then sets simulator variables or record
 * fields, calls Frame and looks at the results. State carries over between the frames of one test,
 * so several expected values depend on how many frames ran before and on the previous frame's
 * airspeed, temperature or lag memory. Many comparisons are exact, so even a reordered
 * floating-point expression can break them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/tables/table_groups.h"
#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/fake_exports.h"

namespace {

// A sixteenth of a second is exact in binary, which keeps the time step itself free of rounding in
// the exact lag comparisons; 80 frames make 5 s.
constexpr double kDt = 0.0625;
// The fake keeps its values under the whole string, unit included, so these keys have to match the
// requests of the step character for character.
const char* const kRelZ = "A:RELATIVE WIND VELOCITY BODY Z, meter per second";
const char* const kRelX = "A:RELATIVE WIND VELOCITY BODY X, meter per second";
const char* const kRelY = "A:RELATIVE WIND VELOCITY BODY Y, meter per second";
const char* const kAltitude = "A:PLANE ALTITUDE, feet";
const char* const kIndicated = "A:INDICATED ALTITUDE, feet";
const char* const kIndicatedFront = "A:INDICATED ALTITUDE:2, feet";
const char* const kIndicatedRear = "A:INDICATED ALTITUDE:3, feet";
const char* const kVerticalSpeed = "A:VERTICAL SPEED, meter per second";
const char* const kMach = "A:AIRSPEED MACH, machs";
const char* const kDynamicPressure = "A:DYNAMIC PRESSURE, pascal";
const char* const kTemperature = "A:AMBIENT TEMPERATURE, celsius";

// L:var numbers of the gauges and switches.
constexpr int kAoaNeedle = 70, kAsiNeedle = 71, kMachNeedle = 72, kAltimeter = 105, kAltStby = 106, kVsi = 110,
              kPitotHeat = 134, kAltimeterRear = 213, kAltStbyRear = 214;

// The sea-level speed of sound and the conversion to knots, as the computer uses them.
double Knots(double mps) { return mps * 3.6 / 1.852; }

class AirDataFrameTest : public testing::Test {
protected:
    // The records are globals, so the reset has to come before the lines that fill them. The time
    // step must not stay at zero, because a frame without time moves no lag.
    void SetUp() override {
        ResetModel();
        InstallFakeExports();
        BuildAirDataTables();
        g_simState.dt = kDt;
        // Bus power scales the angle-of-attack needle and the pitot heat, and its loss can freeze
        // outputs; at 1.0 it affects none of them.
        for (int b = 0; b < 8; ++b) g_prxData.busPower[b] = 1.0;
    }
    // A test may already have freed the tables itself, so FreeAirDataTables has to bear a second
    // call.
    void TearDown() override {
        FreeAirDataTables();
        ResetModel();
    }
    static void Set(const char* key, double value) { Fake().simVars[key] = value; }
    // Clearing the call log first means that Written and the order checks see the calls of the
    // latest frame alone.
    static void Frame() {
        Fake().calls.clear();
        AirDataFrame();
    }
    // The last value written under this label ("set L:NAME", "set L#N", "set light N").
    static double Written(const std::string& what) {
        // The search runs from the back, so when a label is written twice in a frame the later
        // value counts.
        const std::vector<FakeExports::Call> writes = Fake().Writes();
        for (auto it = writes.rbegin(); it != writes.rend(); ++it)
            if (it->what == what) return it->value;
        ADD_FAILURE() << "no write " << what;
        // NaN compares unequal to everything, so a caller's own check fails as well instead of
        // passing on a plausible number.
        return std::numeric_limits<double>::quiet_NaN();
    }
    static double Gauge(int index) { return Written("set L#" + std::to_string(index)); }
};

TEST_F(AirDataFrameTest, ReadsTheAirMassAndAtmosphereThenWritesInOrder) {
    Frame();
    const std::vector<std::string> reads = {
        kRelZ,
        kRelX,
        kRelY,
        "A:AIRCRAFT WIND Z, meter per second",
        "A:AIRCRAFT WIND X, meter per second",
        "A:AIRCRAFT WIND Y, meter per second",
        kAltitude,
        kIndicated,
        kIndicatedFront,
        kIndicatedRear,
        kVerticalSpeed,
        kMach,
        "A:AMBIENT DENSITY, kilogram per cubic meter",
        "A:AMBIENT PRESSURE, pascal",
        kDynamicPressure,
        kTemperature,
    };
    // The whole lists are compared, so an added, missing or moved call fails the test even if the
    // values stay right.
    EXPECT_EQ(Fake().Reads(), reads);
    std::vector<std::string> writes;
    for (const FakeExports::Call& c : Fake().Writes()) writes.push_back(c.what);
    const std::vector<std::string> expected = {
        "set L:ZR5_AoA", "set L:dkcas",  "set L:dhpc",   "set L#70",     "set L#71",     "set L#72",
        "set L#105",     "set L#110",    "set L#213",    "set L:KCAS",   "set L:NZ",     "set light 17",
        "set light 18",  "set light 19", "set light 37", "set light 38", "set light 39",
    };
    EXPECT_EQ(writes, expected);
}

TEST_F(AirDataFrameTest, PublishesTheSampledAirMassAndAtmosphere) {
    // The components 12, 3 and 4 give a true airspeed of exactly 13, since 144 + 9 + 16 = 169.
    Set(kRelZ, 12.0);
    Set(kRelX, 3.0);
    Set(kRelY, 4.0);
    Set("A:AIRCRAFT WIND Z, meter per second", 5.0);
    Set("A:AIRCRAFT WIND X, meter per second", -6.0);
    Set("A:AIRCRAFT WIND Y, meter per second", 7.0);
    Set(kAltitude, 10000.0);
    Set(kMach, 0.5);
    Set("A:AMBIENT DENSITY, kilogram per cubic meter", 0.9);
    Set("A:AMBIENT PRESSURE, pascal", 70000.0);
    Set(kDynamicPressure, 1000.0);
    Set(kTemperature, -5.0);
    Fake().lvarsByIndex[kPitotHeat] = 1.0;
    g_prxData.busPower[0] = 0.5;
    // The body velocities 2, 3 and 6 give a ground speed of exactly 7, since 4 + 9 + 36 = 49.
    g_bodyState = {2.0, 3.0, 6.0, 0.0, 0.0, 0.0};
    g_airData.ambientTempK = 278.15;  // as the dynamics step samples it in the first frame
    Frame();

    const AirDataState& a = g_airData;
    // The vertical relative wind is the body Y component negated. Of the aircraft wind, X and Z
    // change sign as well, while Y is taken as it is.
    EXPECT_EQ(a.verticalRelWindMps, -4.0);
    EXPECT_EQ(a.windX, 6.0);
    EXPECT_EQ(a.windY, 7.0);
    EXPECT_EQ(a.windZ, -5.0);
    EXPECT_EQ(a.planeAltitudeFt, 10000.0);
    EXPECT_EQ(a.mach, 0.5);
    EXPECT_EQ(a.ambientDensity, 0.9);
    EXPECT_EQ(a.ambientPressurePa, 70000.0);
    EXPECT_EQ(a.dynamicPressurePa, 1000.0);
    // The pitot heat is the switch times the power of bus 0: 1.0 * 0.5.
    EXPECT_EQ(a.pitotHeatPower, 0.5);
    EXPECT_EQ(a.ambientTempK, -5.0 + 273.15);
    // The factor 1.05 is the ram rise 1 + 0.2 * M^2 at Mach 0.5, applied to the absolute
    // temperature of 268.15 K before going back to Celsius.
    EXPECT_DOUBLE_EQ(a.ramAirTempC, 1.05 * 268.15 - 273.15);
    EXPECT_EQ(a.trueAirspeedMps, 13.0);
    EXPECT_EQ(a.groundSpeedMps, 7.0);
    // The first frame's reference is the standard sea-level temperature.
    EXPECT_NEAR(a.isaDeviationK, -10.0, 1e-9);

    Frame();  // now against the standard atmosphere at 10000 ft
    // 10000 ft are 3048 m, so the reference is 288.15 - 19.812 = 268.338 K and the deviation about
    // -0.188 K.
    EXPECT_NEAR(a.isaDeviationK, 268.15 - (288.15 - 0.0065 * 3048.0), 1e-9);
    Set(kAltitude, 50000.0);
    // This frame still compares with the reference left by 10000 ft and only then stores the one
    // for 50000 ft, so a second frame is needed before the check.
    Frame();
    Frame();  // above 11000 m the reference stays at the tropopause's
    EXPECT_NEAR(a.isaDeviationK, 268.15 - 216.65, 1e-9);
}

TEST_F(AirDataFrameTest, SpeedMagnitudesStayWithinTheirLimits) {
    Frame();
    // With no motion at all the magnitudes stop at 0.0001 instead of 0, which keeps them usable as
    // divisors.
    EXPECT_EQ(g_airData.trueAirspeedMps, 0.0001);
    EXPECT_EQ(g_airData.groundSpeedMps, 0.0001);
    Set(kRelZ, 3e6);
    // A negative velocity counts by its size, so it meets the upper limit of 1000000 and not the
    // lower one.
    g_bodyState.u = -2e6;
    Frame();
    EXPECT_EQ(g_airData.trueAirspeedMps, 1000000.0);
    EXPECT_EQ(g_airData.groundSpeedMps, 1000000.0);
}

TEST_F(AirDataFrameTest, EquivalentAndCalibratedAirspeed) {
    // Sea level, 100 m/s: equivalent, calibrated and true airspeed agree.
    Set(kMach, 100.0 / std::sqrt(288.15 * 401.87434));
    // This is half of 1.225 kg per cubic meter times 100 squared, the sea-level dynamic pressure
    // that belongs to 100 m/s.
    Set(kDynamicPressure, 6125.0);
    Set(kRelZ, 100.0);
    Frame();
    EXPECT_EQ(g_airData.keasKt, Knots(100.0));
    EXPECT_NEAR(g_airData.kcasKt, Knots(100.0), 0.001);
    EXPECT_EQ(g_airData.trueAirspeedMps, 100.0);

    // 30000 ft, 250 m/s true: compressibility puts calibrated above
    // equivalent airspeed; the isentropic value is 314.1949 kt.
    Set(kMach, 0.8246098069160155);
    Set(kDynamicPressure, 14322.41110953498);
    Frame();
    // Equivalent airspeed needs the dynamic pressure alone: the root of 2 * 14322.41 / 1.225 is
    // about 152.9 m/s, or 297.25 kt.
    EXPECT_EQ(g_airData.keasKt, 297.24635630357915);
    EXPECT_NEAR(g_airData.kcasKt, 314.1949, 0.01);

    // Mach 0.8 at 15000 Pa, to the last digit.
    Set(kMach, 0.8);
    Set(kDynamicPressure, 15000.0);
    Frame();
    EXPECT_EQ(g_airData.keasKt, 304.1964219405427);
    EXPECT_EQ(g_airData.kcasKt, 319.6817766665725);
    // At Mach 0.8 the impact pressure is about 17556 Pa, more than the dynamic pressure of 15000
    // Pa because of compressibility; 47.88 Pa to the psf give 366.67.
    EXPECT_EQ(g_airData.impactPressurePsf, 366.66585468451467);
}

// A tolerance of zero marks the cases outside the tables, where the result is a plain product and
// has to match exactly.
struct MachCase {
    double mach;
    double indicated;
    double tolerance;  // the table lookups' 1e-5 quantisation of the fraction
};

// GoogleTest finds this overload by argument lookup and uses it to print the parameter of a
// failing case instead of its raw bytes.
void PrintTo(const MachCase& c, std::ostream* os) { *os << "Mach " << c.mach; }

class MachMeter : public AirDataFrameTest, public testing::WithParamInterface<MachCase> {};

TEST_P(MachMeter, ReadsTheCalibratedMach) {
    Set(kMach, GetParam().mach);
    Frame();
    EXPECT_NEAR(Gauge(kMachNeedle), GetParam().indicated, GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MachMeter,
    testing::Values(MachCase{0.19, 0.18525, 0.0},            // below the tables: 0.975 M
                    MachCase{0.2, 0.1942, 1e-6},             // the first table from 0.2
                    MachCase{0.5, 0.4915, 1e-6}, MachCase{0.95, 0.9399, 1e-6}, MachCase{1.0, 0.9778, 1e-6},
                    MachCase{1.06, 1.008, 1e-6},             // still the first table
                    MachCase{1.0601, 1.0883 + 0.01 * (1.09653 - 1.0883), 1e-6},  // the second one beyond
                    MachCase{1.5, 1.5065, 1e-6}, MachCase{2.19, 2.2043, 1e-6},
                    MachCase{2.2, 2.214366, 0.0}),           // above the tables: 1.00653 M
    [](const testing::TestParamInfo<MachCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(AirDataFrameTest, TheAirspeedIndicatorReadsTheCalibratedMachAndTheGroundEffectError) {
    Set(kMach, 0.8);
    Set(kDynamicPressure, 15000.0);
    Frame();
    const double clean = Gauge(kAsiNeedle);
    // Mach 0.7919 in place of 0.8 puts the needle 0.47 kt below the calibrated airspeed.
    EXPECT_NEAR(clean, 319.2111297676494, 1e-6);

    // The frame computes a new calibrated airspeed from the unchanged Mach and pressure, so the
    // needle's base stays the same and only the error sees these 100 kt.
    g_airData.kcasKt = 100.0;  // the error follows the previous frame's airspeed
    g_dynamics.groundEffectFactor = 1.3;
    Frame();
    EXPECT_EQ(Gauge(kAsiNeedle), clean - 2.9559);
}

TEST_F(AirDataFrameTest, PositionErrorsGrowThroughGroundEffect) {
    struct Case {
        double factor, share;
    };
    // The share is (factor - 1) / 0.28 held between 0 and 1: a factor of 1.14 gives 0.14 / 0.28 =
    // 0.5, and 1.3 adds nothing over 1.28.
    for (const Case c : {Case{0.0, 0.0}, Case{1.0, 0.0}, Case{1.14, 0.5}, Case{1.28, 1.0}, Case{1.3, 1.0}}) {
        g_dynamics.groundEffectFactor = c.factor;
        // Each frame overwrites this airspeed, so it has to be set again for every case; the full
        // errors of -2.9559 kt and -24.796 ft belong to 100 kt.
        g_airData.kcasKt = 100.0;
        Frame();
        EXPECT_NEAR(Written("set L:dkcas"), -2.9559 * c.share, 1e-12) << c.factor;
        EXPECT_NEAR(Written("set L:dhpc"), -24.796 * c.share, 1e-12) << c.factor;
    }
}

TEST_F(AirDataFrameTest, EachSeatsStandbySwitchAppliesTheStaticErrorToItsOwnAltimeter) {
    Set(kIndicatedFront, 5000.0);
    Set(kIndicatedRear, 5100.0);  // another Kohlsman setting
    Set(kMach, 0.71);             // -21.23 ft of static-source error at sea level
    struct Case {
        double front, rear;
    };
    // The mixed cases catch swapped seats: with only the front switch on, the front gauge shows
    // 4978.77 and the rear one stays at 5100.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        Fake().lvarsByIndex[kAltStby] = c.front;
        Fake().lvarsByIndex[kAltStbyRear] = c.rear;
        Frame();
        EXPECT_EQ(Gauge(kAltimeter), 5000.0 + c.front * -21.23) << c.front << c.rear;
        EXPECT_EQ(Gauge(kAltimeterRear), 5100.0 + c.rear * -21.23) << c.front << c.rear;
    }

    // Through Mach 1.01 at 40000 ft, plus the error in ground effect (to
    // within the table's quantised fraction).
    Set(kMach, 1.01);
    // Both standby switches are still on from the last case of the loop, so both altimeters take
    // the errors below.
    Set(kAltitude, 40000.0);
    g_airData.kcasKt = 100.0;
    g_dynamics.groundEffectFactor = 1.28;
    Frame();
    // The two errors add up to -1331.146 ft, which leaves the front altimeter near 3668.85 ft.
    EXPECT_NEAR(Gauge(kAltimeter), 5000.0 + (-1306.35 + -24.796), 0.02);
    // The seats differ by their indicated altitude only; the error itself is common to both.
    EXPECT_NEAR(Gauge(kAltimeterRear) - 5100.0, Gauge(kAltimeter) - 5000.0, 1e-9);
}

TEST_F(AirDataFrameTest, TheStaticSystemLagsTheAltitudeAndVerticalSpeed) {
    Set(kIndicated, 1000.0);
    Set(kVerticalSpeed, 10.0);  // below 20 m/s: tau 0.3 s
    Frame();
    // The lag averages the current and previous input: (dt * (in + lastIn) - (dt - 2 * tau) *
    // lastOut) / (dt + 2 * tau). From rest this is 0.0625 * 1000 / (0.0625 + 0.6), about 94.3 ft.
    EXPECT_EQ(g_prxData.altitudeFt, 62.5 / 0.6625);
    // The vertical speed passes through the same lag in m/s and is turned into feet per minute for
    // the gauge.
    EXPECT_EQ(Gauge(kVsi), 0.625 / 0.6625 * 60.0 / 0.3048);
    for (int i = 0; i < 80; ++i) Frame();  // 5 s
    EXPECT_NEAR(g_prxData.altitudeFt, 1000.0, 0.01);
    EXPECT_NEAR(Gauge(kVsi), 10.0 * 60.0 / 0.3048, 0.001);

    // At 100 m/s the static system is quickest: tau 0.15 s.
    g_airDataComputer = {};
    // The time constant follows the size of the vertical speed, so a descent quickens the system
    // too. The cleared computer makes the last input and output zero again, as the expected first
    // step assumes.
    Set(kVerticalSpeed, -100.0);
    Frame();
    EXPECT_EQ(g_prxData.altitudeFt, 62.5 / 0.3625);
    // A full pitot-static icing makes it 10000 times slower.
    g_airDataComputer = {};
    g_failureEffects.pitotIcePercent = 100.0;
    Frame();
    // Here tau is 0.15 * 10000 = 1500 s, so twice tau is 3000 and one frame moves the altitude by
    // about 0.02 ft.
    EXPECT_EQ(g_prxData.altitudeFt, 62.5 / (0.0625 + 3000.0));
}

TEST_F(AirDataFrameTest, AFrameWithoutTimeLeavesEveryLagOutputUnchanged) {
    Set(kIndicated, 1000.1);
    Set(kVerticalSpeed, 10.0);
    Set(kRelZ, 100.0);
    g_simState.alphaDeg = 5.0;
    for (int i = 0; i < 3; ++i) Frame();
    // The copy is taken while the lags are still moving, so a held output can be told from one
    // that has simply settled.
    const AirDataComputer before = g_airDataComputer;
    // Without time the lag formula shrinks to 2 * tau * lastOut / (2 * tau), which rounding could
    // shift by a bit. The exact comparisons below allow no such drift, even with every input
    // changed.
    g_simState.dt = 0.0;
    Set(kIndicated, 2000.0);
    Set(kVerticalSpeed, 30.0);
    g_simState.alphaDeg = 10.0;
    Frame();
    EXPECT_EQ(g_airDataComputer.altitudeLag.output, before.altitudeLag.output);
    EXPECT_EQ(g_airDataComputer.verticalSpeedLag.output, before.verticalSpeedLag.output);
    EXPECT_EQ(g_airDataComputer.aoaLag.output, before.aoaLag.output);
    EXPECT_EQ(g_prxData.altitudeFt, before.heldAltitudeFt);
}

TEST_F(AirDataFrameTest, OneBadSampleDoesNotSpoilTheStaticLag) {
    Set(kIndicated, 1000.0);
    Frame();
    Set(kIndicated, std::numeric_limits<double>::quiet_NaN());
    Set(kVerticalSpeed, std::numeric_limits<double>::quiet_NaN());
    Frame();
    // During the bad frame the output holds the value of the frame before.
    EXPECT_EQ(g_prxData.altitudeFt, 62.5 / 0.6625);
    Set(kIndicated, 1000.0);
    Set(kVerticalSpeed, 0.0);
    // The lag also remembers its last input, so a stored NaN would reach every later output;
    // settling at 1000 shows that none was kept.
    for (int i = 0; i < 80; ++i) Frame();  // 5 s
    EXPECT_NEAR(g_prxData.altitudeFt, 1000.0, 0.01);
    EXPECT_TRUE(std::isfinite(Gauge(kVsi)));
}

TEST_F(AirDataFrameTest, WithoutTheRightEssentialBusTheOutputsFreezeUnderRealisticSystems) {
    Set(kIndicated, 1000.0);
    Set(kVerticalSpeed, 10.0);
    Set(kMach, 0.5);
    Set(kDynamicPressure, 15000.0);
    g_failureOptions.realisticSystemsOn = 1.0;
    Frame();
    const double altitude = g_prxData.altitudeFt, airspeed = g_prxData.calibratedAirspeedKt, vsi = Gauge(kVsi);
    // The airspeed has to be above zero here, or an output that was never computed would pass as
    // frozen.
    ASSERT_GT(airspeed, 0.0);

    // Entry 4 is the right essential bus; new inputs follow so that an output still being computed
    // would visibly move.
    g_prxData.busPower[4] = 0.0;
    Set(kIndicated, 3000.0);
    Set(kVerticalSpeed, 30.0);
    Set(kDynamicPressure, 20000.0);
    Frame();
    EXPECT_EQ(g_prxData.altitudeFt, altitude);
    EXPECT_EQ(g_prxData.calibratedAirspeedKt, airspeed);
    EXPECT_EQ(Written("set L:KCAS"), airspeed);
    EXPECT_EQ(Gauge(kVsi), vsi);

    // The bus stays dead, so this shows that the freeze needs both the missing power and the
    // realistic-systems option.
    g_failureOptions.realisticSystemsOn = 0.0;  // then they keep following
    Frame();
    EXPECT_GT(g_prxData.altitudeFt, altitude);
    EXPECT_GT(g_prxData.calibratedAirspeedKt, airspeed);
    EXPECT_GT(Gauge(kVsi), vsi);
}

TEST_F(AirDataFrameTest, PublishesCalibratedAirspeedAndAltitudeAndNothingElseOfTheBlock) {
    Set(kIndicated, 1000.0);
    Set(kMach, 0.8);
    Set(kDynamicPressure, 15000.0);
    g_flightControls.normalLoadFactor = 2.5;
    // The copy is taken after the fixture has set the bus power, so those entries count as
    // unchanged.
    PrxDataBlock before = g_prxData;
    Frame();
    EXPECT_EQ(g_prxData.calibratedAirspeedKt, 0.9999999999999999 * 319.6817766665725);  // no ice: factor 1 - 1 ulp
    EXPECT_EQ(g_prxData.altitudeFt, 62.5 / 0.6625);
    EXPECT_EQ(Written("set L:KCAS"), g_prxData.calibratedAirspeedKt);
    EXPECT_EQ(Written("set L:NZ"), 2.5);
    before.calibratedAirspeedKt = g_prxData.calibratedAirspeedKt;
    before.altitudeFt = g_prxData.altitudeFt;
    // Once the two published fields are copied over, any other byte the frame has touched makes
    // the blocks differ.
    EXPECT_EQ(std::memcmp(&before, &g_prxData, sizeof before), 0);
}

TEST_F(AirDataFrameTest, PitotIceDegradesTheComputerButNotTheNeedles) {
    Set(kMach, 0.8);
    Set(kDynamicPressure, 15000.0);
    Frame();
    const double asi = Gauge(kAsiNeedle), machNeedle = Gauge(kMachNeedle);
    const double impact = g_airData.impactPressurePsf;
    g_failureEffects.pitotIcePercent = 100.0;
    Frame();
    // Full ice leaves a hundredth of the airspeed and of the impact pressure. The factor applies
    // to the published value only: kcasKt keeps the full 319.68 kt, and the needles do not move.
    EXPECT_EQ(g_prxData.calibratedAirspeedKt, 0.01 * 319.6817766665725);
    EXPECT_EQ(Written("set L:KCAS"), 0.01 * 319.6817766665725);
    EXPECT_DOUBLE_EQ(g_airData.impactPressurePsf, 0.01 * impact);
    EXPECT_EQ(Gauge(kAsiNeedle), asi);
    EXPECT_EQ(Gauge(kMachNeedle), machNeedle);
    EXPECT_EQ(g_airData.kcasKt, 319.6817766665725);
}

// The vane angle through the normalisation with flaps up: -5 deg reads
// -0.4118, 20 deg 1.3918.
double Normalised(double vaneDeg) { return -0.4118 + (vaneDeg + 5.0) / 25.0 * (1.3918 + 0.4118); }

TEST_F(AirDataFrameTest, TheVaneSeesThePitchRateFadedAtLowSpeedAndGrownByTheFlaps) {
    g_simState.alphaDeg = 5.0;
    Set(kRelZ, 100.0);
    Frame();
    // An angle of 5 deg is the fraction 10 / 25 = 0.4, which the quantised lookup represents
    // without loss, hence the tight tolerance here and the looser ones for odd angles.
    EXPECT_NEAR(g_airData.aoaNormalised, Normalised(5.0), 1e-12);
    EXPECT_EQ(Written("set L:ZR5_AoA"), g_airData.aoaNormalised);

    // 10 deg/s nose up at 100 m/s: the vane 5.93 m ahead sees 0.5927 deg less.
    g_dynamics.pitchRateDeg = 10.0;
    g_simState.alphaDeg = 0.0;
    Frame();
    EXPECT_NEAR(g_airData.aoaNormalised, Normalised(-0.5926624614920619), 1e-4);

    // With 45 deg of flap the error is four times as large (1 + 45^2/675).
    g_flightControls.leftFlapDeg = 45.0;
    g_flightControls.rightFlapDeg = 45.0;
    Frame();
    const double withFlaps = -4.0 * 0.5926624614920619;  // column 45 lies between the 27 and 54 columns
    // Flaps at 45 deg lie two thirds of the way between the columns, so the ends of the curve move
    // to about -0.0489 and 1.567 before the angle is interpolated between them.
    const double low = -0.1352 + (45.0 - 27.0) / 27.0 * (-0.00575 + 0.1352);
    const double high = 1.4977 + (45.0 - 27.0) / 27.0 * (1.60165 - 1.4977);
    EXPECT_NEAR(g_airData.aoaNormalised, low + (withFlaps + 5.0) / 25.0 * (high - low), 1e-4);

    // Below 5 m/s the error is gone, at 7.5 m/s half of it counts.
    g_flightControls = {};
    Set(kRelZ, 4.0);
    Frame();
    EXPECT_NEAR(g_airData.aoaNormalised, Normalised(0.0), 1e-12);
    Set(kRelZ, 7.5);
    Frame();
    // The full error at 7.5 m/s is about 7.853 deg, because the same pitch rate turns the flow
    // more at low speed; half of it leaves the vane at -3.926 deg, which reads about -0.334.
    const double halfError = 0.5 * std::atan(10.0 * 0.017453292519943295 * 5.926836 / 7.5) * 57.29577951308232;
    EXPECT_NEAR(g_airData.aoaNormalised, Normalised(-halfError), 1e-4);
}

TEST_F(AirDataFrameTest, ThePitchRateErrorUsesTheAngleOfAttackInRadians) {
    // At 1.5708 deg the error is that of level flight; read as radians the
    // cosine would vanish and the vane would swing by 90 deg.
    g_simState.alphaDeg = 90.0 / 57.29577951308232;
    g_dynamics.pitchRateDeg = 10.0;
    Set(kRelZ, 100.0);
    Frame();
    // The cosine of 1.5708 deg, about 0.99962, divides the error, which therefore grows only from
    // 0.59266 to 0.59289 deg.
    EXPECT_NEAR(g_airData.aoaNormalised, Normalised(g_simState.alphaDeg - 0.5928852418752927), 1e-4);
}

TEST_F(AirDataFrameTest, TheIndicatorLagsTheAngleOfAttackAndIceSlowsOrFreezesIt) {
    g_simState.alphaDeg = 20.0;  // normalised 1.3918
    g_failureEffects.pitotIcePercent = 60.0;  // up to 60 % the lag keeps tau 0.5 s
    Frame();
    EXPECT_DOUBLE_EQ(Gauge(kAoaNeedle), 0.0625 * 1.3918 / 1.0625);
    EXPECT_EQ(Gauge(kAoaNeedle), g_airDataComputer.aoaIndicated);

    g_failureEffects.pitotIcePercent = 80.0;  // tau 5000.25 s
    const double before = g_airDataComputer.aoaLag.output;
    Frame();
    const double tau = 5000.25;
    // The previous input was 1.3918 as well, hence the factor 2. With such a long time constant
    // the frame moves the needle by less than 0.0001.
    EXPECT_DOUBLE_EQ(Gauge(kAoaNeedle), (0.0625 * 2.0 * 1.3918 - (0.0625 - 2.0 * tau) * before) / (0.0625 + 2.0 * tau));

    // From 95 % the needle stays where it is while the input still follows.
    g_failureEffects.pitotIcePercent = 95.0;
    const double frozen = Gauge(kAoaNeedle);
    g_simState.alphaDeg = -5.0;
    Frame();
    Frame();
    EXPECT_EQ(Gauge(kAoaNeedle), frozen);
    // Following the input while the output is frozen means the lag has a current last input when
    // the ice goes.
    EXPECT_EQ(g_airDataComputer.aoaLag.input, -0.4118);

    // The needle is powered by the left AC and right essential DC buses.
    g_failureEffects.pitotIcePercent = 0.0;
    g_prxData.busPower[0] = 0.5;
    g_prxData.busPower[4] = 0.5;
    Frame();
    // The two bus powers multiply, so half power on each leaves a quarter of the lag output.
    EXPECT_EQ(Gauge(kAoaNeedle), 0.5 * g_airDataComputer.aoaLag.output * 0.5);
}

TEST_F(AirDataFrameTest, OnTheGroundBelow5MetresPerSecondTheNeedleReadsZero) {
    g_simState.alphaDeg = 20.0;
    g_simState.onGround = 1.0;
    g_bodyState.u = 4.9;
    Frame();
    EXPECT_EQ(Gauge(kAoaNeedle), 0.0);
    EXPECT_GT(g_airDataComputer.aoaLag.output, 0.0);  // the lag still runs
    // The limit itself already counts as moving: exactly 5.0 m/s shows the angle again.
    g_bodyState.u = 5.0;
    Frame();
    EXPECT_EQ(Gauge(kAoaNeedle), g_airDataComputer.aoaLag.output);
    // In the air the same low speed does not blank the needle, so both conditions are needed for
    // zero.
    g_bodyState.u = 1.0;
    g_simState.onGround = 0.0;
    Frame();
    EXPECT_EQ(Gauge(kAoaNeedle), g_airDataComputer.aoaLag.output);
}

TEST_F(AirDataFrameTest, TheIndexersShowTheIndicatedAngle) {
    g_simState.alphaDeg = 20.0;
    g_failureEffects.pitotIcePercent = 0.0;
    // Five seconds are ten time constants of 0.5 s, which leaves the needle far above the on-speed
    // band.
    for (int i = 0; i < 80; ++i) Frame();  // settled at 1.3918: high-AoA alone
    EXPECT_EQ(Written("set light 17"), 1.0);
    EXPECT_EQ(Written("set light 18"), 0.0);
    EXPECT_EQ(Written("set light 39"), 0.0);
}

TEST_F(AirDataFrameTest, RunsWithoutItsTables) {
    FreeAirDataTables();
    // Mach 0.5 lies inside the table range, so the reading has to come from a lookup; without a
    // table that gives 0.
    Set(kMach, 0.5);
    Frame();
    EXPECT_EQ(Gauge(kMachNeedle), 0.0);
    EXPECT_EQ(g_airData.aoaNormalised, 0.0);
}

}  // namespace
