// The dynamics step: hold and free fall, the substeps' rate limits, the
// ground blend, ground effect, stick shaker, take-off distance, the start
// window and the airborne start with its trim.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/aerodynamics/equations_of_motion.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/tables/aero_tables.h"
#include "flightmodel/model/tables/table_groups.h"
#include "interface/mod_exports.h"
#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/fake_exports.h"

namespace {

constexpr double kRadToDeg = 57.29577951308232;
constexpr double k300KtMps = 300.0 * 1.852 / 3.6;

void Set(const std::string& key, double value) { Fake().simVars[key] = value; }

void ExpectState(const BodyState& actual, const BodyState& expected, double tolerance = 0.0) {
    EXPECT_NEAR(actual.u, expected.u, tolerance);
    EXPECT_NEAR(actual.v, expected.v, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
    EXPECT_NEAR(actual.p, expected.p, tolerance);
    EXPECT_NEAR(actual.q, expected.q, tolerance);
    EXPECT_NEAR(actual.r, expected.r, tolerance);
}

class FlightModelFrameTest : public testing::Test {
protected:
    void SetUp() override {
        ResetModel();
        InstallFakeExports();
        BuildAeroTables();
        g_simState.simOn = 1.0;
        g_simState.totalWeightKg = 5000.0;
        g_massProperties.cgFraction = 0.25;
        g_dynamics.trimTime = 10.0;     // running for a while: outside the start window
        AirDataState& air = g_airData;  // sea level, standard day
        air.ambientTempK = 288.15;
        air.ambientPressurePa = 101325.0;
        air.ambientDensity = 1.225;
    }
    void TearDown() override {
        FreeAeroTables();
        ResetModel();
    }

    static void Sample(const BodyState& b) {
        Set("A:VELOCITY BODY Z, meter per second", b.u);
        Set("A:VELOCITY BODY X, meter per second", b.v);
        Set("A:VELOCITY BODY Y, meter per second", -b.w);
        Set("A:ROTATION VELOCITY BODY Z, degrees per second", -b.p * kRadToDeg);
        Set("A:ROTATION VELOCITY BODY X, degrees per second", -b.q * kRadToDeg);
        Set("A:ROTATION VELOCITY BODY Y, degrees per second", b.r * kRadToDeg);
    }
    static void OnGround(double groundSpeed) {
        Set("A:SIM ON GROUND, bool", 1.0);
        Set("A:SURFACE RELATIVE GROUND SPEED, meter per second", groundSpeed);
    }
};

TEST_F(FlightModelFrameTest, AFrameWithoutTimeHoldsTheSampledMotion) {
    Sample({150.0, 1.0, 2.0, 0.1, -0.05, 0.2});
    g_bodyState = {7, 7, 7, 7, 7, 7};
    FlightModelFrame(0.0);
    ExpectState(g_bodyState, g_dynamics.substep);
    ExpectState(g_bodyState, {150.0, 1.0, 2.0, 0.1, -0.05, 0.2}, 1e-15);
}

TEST_F(FlightModelFrameTest, BeforeTheSwitchOnTheAtmosphereIsSampledHere) {
    g_simState.simOn = 0.0;
    Set("A:AMBIENT TEMPERATURE, celsius", -20.0);
    Set("A:AMBIENT PRESSURE, pascal", 50000.0);
    Set("A:AMBIENT DENSITY, kilogram per cubic meter", 0.7);
    FlightModelFrame(0.0625);
    EXPECT_EQ(g_airData.ambientTempK, -20.0 + 273.15);
    EXPECT_EQ(g_airData.ambientPressurePa, 50000.0);
    EXPECT_EQ(g_airData.ambientDensity, 0.7);
    EXPECT_EQ(g_dynamics.trimTime, 0.0625);
    EXPECT_EQ(Fake().Last("set L:trim_time"), 0.0625);
}

// Without air load, level and not turning, the aircraft only falls.
TEST_F(FlightModelFrameTest, WithoutAirLoadTheAircraftFallsFreely) {
    g_bodyState = {100.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    FlightModelFrame(0.0625);
    ExpectState(g_bodyState, {100.0, 0.0, 9.806 * 0.0625, 0.0, 0.0, 0.0}, 1e-12);
    EXPECT_EQ(g_dynamics.aySubstep, 0.0);
    EXPECT_DOUBLE_EQ(g_dynamics.azSubstep, 9.806);
}

struct RateCase {
    const char* what;
    BodyState start;
    const char* accelerationVar;  // the simulator's rotation acceleration
    double accelerationValue;
    double BodyState::*rate;
    double expected;
};

void PrintTo(const RateCase& c, std::ostream* os) { *os << c.what; }

class RateLimit : public FlightModelFrameTest, public testing::WithParamInterface<RateCase> {};

// On the ground the rotation accelerations are the simulator's, constant
// here: each substep of a 1 s frame changes the rate by a quarter of one.
// Starting 4 steps above the limit, an unlimited first substep leaves 3
// above, the second is cut to the limit, and two more steps follow.
TEST_P(RateLimit, AppliesAfterEachSubstepButTheFirst) {
    const RateCase& c = GetParam();
    OnGround(1.0);
    Set(c.accelerationVar, c.accelerationValue);
    g_bodyState = c.start;
    FlightModelFrame(1.0);
    EXPECT_DOUBLE_EQ(g_bodyState.*c.rate, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RateLimit,
                         testing::Values(RateCase{"roll",
                                                  {0, 0, 0, 16.0, 0, 0},
                                                  "A:ROTATION ACCELERATION BODY Z, radians per second",
                                                  4.0,
                                                  &BodyState::p,
                                                  12.217304763960307 - 2.0},
                                         RateCase{"roll left",
                                                  {0, 0, 0, -16.0, 0, 0},
                                                  "A:ROTATION ACCELERATION BODY Z, radians per second",
                                                  -4.0,
                                                  &BodyState::p,
                                                  -12.217304763960307 + 2.0},
                                         RateCase{"pitch",
                                                  {0, 0, 0, 0, 3.5, 0},
                                                  "A:ROTATION ACCELERATION BODY X, radians per second",
                                                  1.0,
                                                  &BodyState::q,
                                                  2.6179938779914944 - 0.5},
                                         RateCase{"yaw",
                                                  {0, 0, 0, 0, 0, 6.0},
                                                  "A:ROTATION ACCELERATION BODY Y, radians per second",
                                                  -2.0,
                                                  &BodyState::r,
                                                  4.363323129985824 - 1.0}),
                         [](const testing::TestParamInfo<RateCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

// Below 0.1 m/s on the ground the simulator's motion fades in.
TEST_F(FlightModelFrameTest, OnTheGroundNearStandstillTheSampledMotionFadesIn) {
    const BodyState sampled{2.0, 0.5, -0.5, 0.1, 0.2, 0.3};
    Sample(sampled);
    struct Case {
        double groundSpeed;
        double share;  // of the integrated value
    };
    for (const Case c : {Case{0.0, 0.0}, Case{0.05, 0.5}, Case{0.1, 1.0}, Case{3.0, 1.0}}) {
        SCOPED_TRACE(c.groundSpeed);
        OnGround(c.groundSpeed);
        g_bodyState = {3.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        FlightModelFrame(0.0625);
        const BodyState& s = g_dynamics.substep;
        const double k = c.share;
        ExpectState(g_bodyState,
                    {sampled.u + k * (s.u - sampled.u), sampled.v + k * (s.v - sampled.v),
                     sampled.w + k * (s.w - sampled.w), sampled.p + k * (s.p - sampled.p),
                     sampled.q + k * (s.q - sampled.q), sampled.r + k * (s.r - sampled.r)},
                    1e-14);
    }
    Set("A:SIM ON GROUND, bool", 0.0);  // in the air the integrated state alone
    Set("A:SURFACE RELATIVE GROUND SPEED, meter per second", 0.0);
    FlightModelFrame(0.0625);
    ExpectState(g_bodyState, g_dynamics.substep);
}

TEST_F(FlightModelFrameTest, WhileSlewingNothingIsIntegrated) {
    Set("A:IS SLEW ACTIVE, bool", 1.0);
    g_dynamics.substep = {120.0, 0.0, 5.0, 0.0, 0.0, 0.0};
    g_bodyState = {7, 7, 7, 7, 7, 7};
    FlightModelFrame(0.0625);
    ExpectState(g_bodyState, {120.0, 0.0, 5.0, 0.0, 0.0, 0.0});
}

struct GroundEffectCase {
    double heightFt, flapDeg;
    double G, factor;
};

TEST_F(FlightModelFrameTest, GroundEffectGrowsBelowTwentySixFeet) {
    for (const GroundEffectCase c :
         {GroundEffectCase{3.0, 0.0, 1.3, 1.3}, GroundEffectCase{0.0, 45.0, 1.3, 1.15},
          GroundEffectCase{25.725, 0.0, 1.0, 1.0}, GroundEffectCase{500.0, 45.0, 1.0, 1.0}}) {
        SCOPED_TRACE(c.heightFt);
        g_simState.heightAglFt = c.heightFt;
        g_flightControls.leftFlapDeg = g_flightControls.rightFlapDeg = c.flapDeg;
        FlightModelFrame(0.0625);
        EXPECT_DOUBLE_EQ(g_dynamics.groundEffectFactor, c.factor);
        EXPECT_DOUBLE_EQ(Fake().Last("set L:ground_eff"), c.G);
        EXPECT_DOUBLE_EQ(Fake().Last("set L:ground_eff1"), c.factor);
    }
    // Fully in ground effect the stabilator lifts less and damps more.
    g_simState.heightAglFt = 2.0;
    g_flightControls.leftFlapDeg = g_flightControls.rightFlapDeg = 45.0;
    g_airData.kcasKt = 105.0;
    FlightModelFrame(0.0625);
    EXPECT_DOUBLE_EQ(g_dynamics.stabLiftFactor, 0.7);
    EXPECT_DOUBLE_EQ(g_dynamics.pitchDampFactor, 2.0);
    EXPECT_DOUBLE_EQ(g_dynamics.flapDragPerDeg, 0.00174 * 1.1);
    EXPECT_EQ(g_dynamics.stabPitchFactor, 0.8);
    g_airData.kcasKt = 104.9;
    FlightModelFrame(0.0625);
    EXPECT_EQ(g_dynamics.stabPitchFactor, 1.0);
}

// A saw-tooth from 0 to the buffet amplitude, rising 17 per second.
TEST_F(FlightModelFrameTest, TheStickShakerRampsUpToTheBuffetAmplitude) {
    g_airData.aoaNormalised = 1.15;  // amplitude 100
    for (int i = 0; i < 96; ++i) FlightModelFrame(0.0625);
    const std::vector<double> ramp = Fake().All("set L#273");
    ASSERT_EQ(ramp.size(), 96u);
    for (int i = 0; i < 94; ++i) EXPECT_EQ(ramp[i], (i + 1) * 1.0625) << i;
    EXPECT_EQ(ramp[94], 0.0);  // 100.9375 exceeds 100 after 5.9 s
    EXPECT_EQ(ramp[95], 1.0625);

    g_airData.aoaNormalised = 0.7;  // no buffet
    FlightModelFrame(0.0625);
    EXPECT_EQ(Fake().Last("set L#273"), 0.0);
    g_airData.aoaNormalised = 1.15;
    FlightModelFrame(0.0625);
    OnGround(0.0);
    FlightModelFrame(0.0625);
    EXPECT_EQ(Fake().Last("set L#273"), 0.0);
}

TEST_F(FlightModelFrameTest, TheTakeOffDistanceCountsWithTheAfterburnerLit) {
    Sample({50.0, 0, 0, 0, 0, 0});
    g_engines[0].afterburnerFraction = 0.6;
    FlightModelFrame(0.5);
    g_engines[0].afterburnerFraction = 0.5;
    FlightModelFrame(0.5);
    EXPECT_EQ(g_dynamics.takeoffDistanceM, 25.0);
    EXPECT_EQ(Fake().All("set L:xdist_ft"), (std::vector<double>{25.0 / 0.3048, 25.0 / 0.3048}));
}

TEST_F(FlightModelFrameTest, TheStartWindowPresetsTheFlapsAndThePitchTrim) {
    g_dynamics.trimTime = 0.0;
    Fake().lvarsByIndex[3] = 1.0;  // FLAP_LEVER
    g_airData.kcasKt = 250.0;
    g_airData.mach = 0.378;
    g_airData.dynamicPressurePa = 10131.0;
    FlightModelFrame(0.0625);
    EXPECT_EQ(g_flightControls.leftFlapDeg, 27.0);
    EXPECT_EQ(g_flightControls.flapPositionDeg, 27.0);
    EXPECT_EQ(g_flightControls.pitchTrim, Fake().Last("set L:trim_reset"));

    Fake().lvarsByIndex[3] = 0.0;  // flaps up: the trim is set a fifth higher
    FlightModelFrame(0.0625);
    EXPECT_EQ(g_flightControls.leftFlapDeg, 0.0);
    EXPECT_EQ(g_flightControls.pitchTrim, Fake().Last("set L:trim_reset") * 1.2);
    EXPECT_GT(g_flightControls.pitchTrim, 0.0);
}

// Mode 3 at 300 kt with the gear handle down: level at the trimmed angle of
// attack, gear down, flaps 45 degrees; the request is then cleared.
TEST_F(FlightModelFrameTest, AnAirborneStartPutsTheAircraftIntoTrimmedFlight) {
    g_prxData.initMode = 3.0;
    g_prxData.initAirspeedKt = 300.0;
    Set("A:GEAR HANDLE POSITION, bool", 1.0);
    FlightModelFrame(0.0);

    const double alpha = Fake().Last("set L:aoa_reset");
    EXPECT_LT(alpha, 1.0);  // the flaps carry most of the lift (3 degrees clean)
    const BodyState& b = g_bodyState;
    EXPECT_NEAR(std::hypot(b.u, b.w), k300KtMps, 1e-12);  // at sea level the true airspeed
    EXPECT_NEAR(std::atan2(b.w, b.u) * kRadToDeg, alpha, 1e-12);
    EXPECT_EQ(b.v, 0.0);
    EXPECT_EQ(b.p, 0.0);
    EXPECT_EQ(b.q, 0.0);
    EXPECT_EQ(b.r, 0.0);

    std::vector<std::string> order;
    for (const FakeExports::Call& c : Fake().Writes())
        if (c.what.compare(0, 4, "def ") == 0 || c.what == "set L#3") order.push_back(c.what);
    EXPECT_EQ(order,
              (std::vector<std::string>{"def 281", "def 282", "def 243", "def 244", "def 245", "set L#3"}));
    EXPECT_EQ(Fake().Last("def 281"), -alpha);
    EXPECT_EQ(Fake().Last("def 282"), 0.0);
    EXPECT_EQ(Fake().All("def 243"), std::vector<double>{1.0});
    EXPECT_EQ(Fake().Last("set L#3"), 2.0);
    EXPECT_EQ(g_flightControls.leftFlapDeg, 45.0);
    EXPECT_EQ(g_flightControls.flapPositionDeg, 45.0);
    EXPECT_EQ(g_prxData.initMode, 0.0);
    EXPECT_EQ(g_flightControls.pitchTrim, Fake().Last("set L:trim_reset"));
}

TEST_F(FlightModelFrameTest, ACleanAirborneStartLeavesGearAndFlaps) {
    g_prxData.initMode = 1.0;
    g_prxData.initAirspeedKt = 300.0;
    Set("A:GEAR HANDLE POSITION, bool", 1.0);
    FlightModelFrame(0.0);
    EXPECT_NEAR(Fake().Last("set L:aoa_reset"), 3.0, 0.5);
    EXPECT_TRUE(Fake().All("def 243").empty());
    EXPECT_TRUE(Fake().All("set L#3").empty());
    EXPECT_EQ(g_flightControls.leftFlapDeg, 0.0);
    EXPECT_EQ(g_prxData.initMode, 0.0);

    g_prxData.initMode = 3.0;  // with the gear handle up the gear stays
    Set("A:GEAR HANDLE POSITION, bool", 0.0);
    FlightModelFrame(0.0);
    EXPECT_TRUE(Fake().All("def 243").empty());
}

struct TrimCase {
    double airspeedKt, temperatureK, pressurePa, density, weightKg;
    double alphaDeg, u, w;  // the trimmed angle of attack and body velocities, m/s
};

// The clean airborne start's trim at the speed asked for, in the sampled
// atmosphere, from the true-airspeed conversion, the lift that carries the
// weight and the angle of attack that gives it: level at 10000 ft, at sea
// level, high and fast, on a hot day, and supersonic.
TEST_F(FlightModelFrameTest, TheAirborneStartTrimsToTheseAnglesAndVelocities) {
    const TrimCase cases[] = {
        {300.0, 268.338, 69681.67, 0.904637, 5000.0, 3.09629202, 177.38081227914705, 9.5950883110365215},
        {200.0, 288.15, 101325.0, 1.225, 6000.0, 7.886723282, 101.9156922771612, 14.117900851653197},
        {450.0, 259.4, 47217.6, 0.634, 4500.0, 1.1524192828, 303.96980159474901, 6.1147245015443312},
        {180.0, 303.15, 101325.0, 1.1644, 6500.0, 11.00916728, 93.231140391268312, 18.137778897919272},
        {600.0, 223.25, 26436.3, 0.412542, 5500.0, 0.9776705334, 427.20125915139732, 7.2902860808649352},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.airspeedKt);
        g_airData.ambientTempK = c.temperatureK;
        g_airData.ambientPressurePa = c.pressurePa;
        g_airData.ambientDensity = c.density;
        g_simState.totalWeightKg = c.weightKg;
        g_prxData.initMode = 1.0;
        g_prxData.initAirspeedKt = c.airspeedKt;
        FlightModelFrame(0.0);
        EXPECT_NEAR(Fake().Last("set L:aoa_reset"), c.alphaDeg, 1e-12);
        EXPECT_NEAR(g_bodyState.u, c.u, 1e-12);
        EXPECT_NEAR(g_bodyState.w, c.w, 1e-12);
    }
}

// The conversion to true airspeed holds up to where its denominator would
// reach zero or the true airspeed would stop growing with the request:
// 2076.3138 kt at 10000 ft (where the denominator runs out), 408.7288 kt at
// 65617 ft (where the growth ends). A request beyond is refused: cleared,
// nothing applied, the aircraft flying on from its own motion.
TEST_F(FlightModelFrameTest, AnAirborneStartBeyondTheSoundAirspeedsIsRefused) {
    struct Case {
        double temperatureK, pressurePa, density, limitKt;
    };
    for (const Case c : {Case{268.338, 69681.67, 0.904637, 2076.313821522934},
                         Case{216.65, 5474.89, 0.0880349, 408.72882192175496}}) {
        SCOPED_TRACE(c.limitKt);
        g_airData.ambientTempK = c.temperatureK;
        g_airData.ambientPressurePa = c.pressurePa;
        g_airData.ambientDensity = c.density;
        Sample({150.0, 0.0, 0.0, 0.0, 0.0, 0.0});

        Fake().calls.clear();
        g_prxData.initMode = 1.0;
        g_prxData.initAirspeedKt = c.limitKt - 0.01;
        FlightModelFrame(0.0625);
        EXPECT_EQ(g_prxData.initMode, 0.0);
        EXPECT_EQ(Fake().All("def 281").size(), 1u);  // applied: levelled at the trimmed pitch
        EXPECT_GT(g_bodyState.u, 150.0);

        Fake().calls.clear();
        g_prxData.initMode = 1.0;
        g_prxData.initAirspeedKt = c.limitKt + 0.01;
        g_bodyState = {150.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        FlightModelFrame(0.0625);
        EXPECT_EQ(g_prxData.initMode, 0.0);
        EXPECT_TRUE(Fake().All("def 281").empty());
        EXPECT_NEAR(g_bodyState.u, 150.0, 1.0);  // integrated on from where it was
    }
}

// When the stabilator's effectiveness at the first estimate reads 0, the
// trim has no stabilator to offer: it leaves it (and the trim) at 0 rather
// than dividing by zero.
TEST_F(FlightModelFrameTest, ATrimWithoutStabilatorEffectivenessStaysAtZero) {
    const double noEffectBeyond17[] = {0, 10, 17, 0, -0.02, 0, 90, -0.02, 0};
    g_aeroTables.CMDE = std::make_unique<Table>(3, 3, noEffectBeyond17, "CMDE");
    g_massProperties.cgFraction = 3.0;  // a nose-down moment the 17 degree column would have to hold
    g_prxData.initMode = 1.0;
    g_prxData.initAirspeedKt = 300.0;
    FlightModelFrame(0.0);
    EXPECT_EQ(Fake().Last("set L:trim_reset"), 0.0);
    EXPECT_EQ(g_flightControls.pitchTrim, 0.0);
}

// An airborne start at 300 kt, with hydraulics and power: once the flight
// controls have set the stabilator from the trim, the pitching moment is
// nearly cancelled (a zero stabilator would pitch at about 0.4 rad/s2).
TEST(AirborneStartTrim, LeavesASmallPitchAcceleration) {
    ResetModel();
    InstallFakeExports();
    BuildEngineTables();
    BuildAeroTables();
    BuildFcsTables();
    BuildAirDataTables();
    g_shell.started = true;
    for (double& bus : g_prxData.busPower) bus = 1.0;
    // Battery and both generators on line: an airborne first frame keeps them, so every bus stays powered.
    g_electrical.batteryOn = g_electrical.leftGeneratorOn = g_electrical.rightGeneratorOn = 1.0;
    const double q = 0.5 * 1.225 * k300KtMps * k300KtMps;
    for (const auto& [key, value] : std::vector<std::pair<std::string, double>>{
             {"A:TOTAL WEIGHT, kilograms", 5000.0},
             {"A:CG PERCENT, Percent over 100", 0.25},
             {"A:TOTAL WEIGHT ROLL MOI, enum", 1949.6662121 / 1.35581795},
             {"A:TOTAL WEIGHT PITCH MOI, enum", 35080.4336383 / 1.35581795},
             {"A:TOTAL WEIGHT YAW MOI, enum", 36307.44888305 / 1.35581795},
             {"A:TOTAL WEIGHT CROSS COUPLED MOI, enum", -108.465436 / 1.35581795},
             {"A:AMBIENT TEMPERATURE, celsius", 15.0},
             {"A:AMBIENT PRESSURE, pascal", 101325.0},
             {"A:AMBIENT DENSITY, kilogram per cubic meter", 1.225},
             {"A:DYNAMIC PRESSURE, pascal", q},
             {"A:AIRSPEED MACH, machs", k300KtMps / 340.29399054347107},
             {"A:VELOCITY BODY Z, meter per second", k300KtMps},
             {"A:RELATIVE WIND VELOCITY BODY Z, meter per second", k300KtMps},
             {"A:PLANE ALT ABOVE GROUND, feet", 5000.0},
             // Both engines running at 60 %: full hydraulic pressure at little thrust.
             {"A:TURB ENG CORRECTED N2:1, percent", 60.0},
             {"A:TURB ENG CORRECTED N2:2, percent", 60.0},
             {"A:GENERAL ENG COMBUSTION:1, bool", 1.0},
             {"A:GENERAL ENG COMBUSTION:2, bool", 1.0}})
        Set(key, value);
    Fake().customInputs[7] = Fake().customInputs[8] = 1.0;  // the run switches on
    SimFrameCallback(0.0625);  // the flight loads: SIM_ON still 0

    Set("L:SIM_ON, enum", 1.0);
    g_prxData.initMode = 1.0;
    g_prxData.initAirspeedKt = 300.0;
    SimFrameCallback(0.0);
    ASSERT_EQ(g_prxData.initMode, 0.0);
    ASSERT_LT(g_flightControls.stabilatorDeg, -0.5);  // nose up
    const BodyState& b = g_bodyState;
    EXPECT_LT(std::fabs(PitchMomentRate(b, StageCoefficientsAt(b, FrameConditionsNow()))), 0.01);

    FreeEngineTables();
    FreeAeroTables();
    FreeFcsTables();
    FreeAirDataTables();
    ResetModel();
}

}  // namespace
