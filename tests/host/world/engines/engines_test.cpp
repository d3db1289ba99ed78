// The simulator's own engines and fuel tanks: ready-to-fly and cold-and-dark
// starts, the starter, light-off and shutdown, spool toward the throttle,
// a written N2 and a written fuel flow, fuel burn, the add-on's writes held
// as written, and the thrust: reported, a force on the ground, none in the air.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/world/world_models.h"
#include "tests/host/test_host.h"

namespace simhost {
namespace {

using test::ClientWrite;
using test::TempDir;
using test::Var;

constexpr std::uint32_t kToggleStarter1 = 70182;
constexpr double kDt = 1.0 / 16.0;

HostConfig Config(const std::filesystem::path& dir, bool readyToFly) {
    HostConfig c = test::FixtureConfig(dir);
    c.start.readyToFly = readyToFly;
    // Without the systems module nothing turns the cold aircraft's fuel selectors on.
    c.initial = {{"A:FUEL TANK SELECTOR:1, enum", 1.0}, {"A:FUEL TANK SELECTOR:2, enum", 1.0}};
    return c;
}

double N2(Host& host, int e) { return Var(host, "A:TURB ENG CORRECTED N2:" + std::to_string(e) + ", percent"); }
double Burning(Host& host, int e) { return Var(host, "A:GENERAL ENG COMBUSTION:" + std::to_string(e) + ", bool"); }
double Flow(Host& host, int e) {
    return Var(host, "A:TURB ENG FUEL FLOW PPH:" + std::to_string(e) + ", pounds per hour");
}
// The pressure ratio of the air around the aircraft.
double Delta(Host& host) { return Var(host, "A:AMBIENT PRESSURE, pascal") / 101325.0; }
// delta sqrt(theta) of the air around the aircraft: the actual flow per corrected flow.
double FlowFactor(Host& host) {
    return Delta(host) * std::sqrt(Var(host, "A:AMBIENT TEMPERATURE, kelvin") / 288.15);
}
void Throttle(Host& host, int e, double lever) {
    ClientWrite(host, "GENERAL ENG THROTTLE LEVER POSITION:" + std::to_string(e), "percent over 100", lever);
}
void Frames(Host& host, int n) {
    for (int i = 0; i < n; ++i) host.Frame();
}
// Frames until engine e's N2 is exactly the value (at most limit seconds); the seconds it took.
double SecondsUntilN2(Host& host, int e, double n2, double limit) {
    for (int i = 1; i <= static_cast<int>(limit / kDt); ++i) {
        host.Frame();
        if (N2(host, e) == n2) return i * kDt;
    }
    return -1.0;
}

TEST(Engines, ReadyToFlyRunsBothAtIdleAndColdAndDarkHasThemStopped) {
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "ready to fly" : "cold and dark");
        TempDir dir;
        Host host(Config(dir.Path(), ready));
        ASSERT_TRUE(host.Start(nullptr));
        const double left = Var(host, "A:FUEL TANK LEFT AUX QUANTITY, gallons");
        for (int step = 0; step < 2; ++step) {
            for (int e = 1; e <= 2; ++e) {
                EXPECT_EQ(Burning(host, e), ready ? 1.0 : 0.0);
                EXPECT_EQ(N2(host, e), ready ? 52.0 : 0.0);
                EXPECT_EQ(Var(host, "A:TURB ENG N1:" + std::to_string(e) + ", percent") > 0.0, ready);
                EXPECT_NEAR(Var(host, "A:TURB ENG CORRECTED FF:" + std::to_string(e) + ", pounds per hour"),
                            ready ? 500.0 : 0.0, 1e-9);
                EXPECT_NEAR(Flow(host, e), ready ? 500.0 * FlowFactor(host) : 0.0, 1e-9);
                const double ambient = Var(host, "A:AMBIENT TEMPERATURE, celsius");
                EXPECT_NEAR(Var(host, "A:GENERAL ENG EXHAUST GAS TEMPERATURE:" + std::to_string(e) + ", celsius"),
                            ready ? 460.0 + ambient - 15.0 : ambient, 1e-6);
                EXPECT_EQ(Var(host, "A:GENERAL ENG STARTER ACTIVE:" + std::to_string(e) + ", bool"), 0.0);
                // Idle thrust, a little less than what the wheels' rolling resistance holds.
                EXPECT_NEAR(Var(host, "A:TURB ENG JET THRUST:" + std::to_string(e) + ", pounds"),
                            ready ? 0.04 * 2116.7 * Delta(host) : 0.0, 1e-9);
            }
            Frames(host, 160);  // ten seconds at throttle 0: nothing moves but the fuel
        }
        const double burnt = left - Var(host, "A:FUEL TANK LEFT AUX QUANTITY, gallons");
        EXPECT_NEAR(burnt, ready ? 500.0 * FlowFactor(host) * 20.0 / 3600.0 / 6.7 : 0.0, 1e-7);
    }
}

TEST(Engines, TheStarterMotorsIntoTheWindowAndTheLitEngineSpoolsToTheThrottle) {
    TempDir dir;
    Host host(Config(dir.Path(), false));
    ASSERT_TRUE(host.Start(nullptr));
    host.KeyEvent(kToggleStarter1, 0);
    EXPECT_EQ(Var(host, "A:GENERAL ENG STARTER ACTIVE:1, bool"), 1.0);
    double last = 0.0;
    for (int i = 0; i < 320; ++i) {  // 20 s: up to the starter's 22 %, never past it
        host.Frame();
        EXPECT_GE(N2(host, 1), last);
        EXPECT_LE(N2(host, 1), 22.0);
        last = N2(host, 1);
    }
    EXPECT_EQ(N2(host, 1), 22.0);
    EXPECT_EQ(N2(host, 2), 0.0);
    EXPECT_EQ(Burning(host, 1), 0.0);  // the mixture is still closed
    EXPECT_EQ(Flow(host, 1), 0.0);

    ClientWrite(host, "GENERAL ENG MIXTURE LEVER POSITION:1", "percent", 100.0);
    host.Frame();
    EXPECT_EQ(Burning(host, 1), 1.0);
    EXPECT_EQ(Burning(host, 2), 0.0);
    // Light-off to idle, the starter letting go on the way.
    const double toIdle = SecondsUntilN2(host, 1, 52.0, 30.0);
    EXPECT_GT(toIdle, 5.0);
    EXPECT_LT(toIdle, 12.0);
    EXPECT_EQ(Var(host, "A:GENERAL ENG STARTER ACTIVE:1, bool"), 0.0);
    Frames(host, 160);
    EXPECT_EQ(N2(host, 1), 52.0);
    EXPECT_NEAR(Flow(host, 1), 500.0 * FlowFactor(host), 1e-9);
    EXPECT_NEAR(Var(host, "A:GENERAL ENG EXHAUST GAS TEMPERATURE:1, celsius"), 460.0, 0.5);

    // The throttle sets the speed linearly up to the full-power lever 0.84 and holds 100 % beyond it.
    Throttle(host, 1, 0.42);
    EXPECT_GT(SecondsUntilN2(host, 1, 76.0, 20.0), 0.0);
    Throttle(host, 1, 1.0);
    const double toMax = SecondsUntilN2(host, 1, 100.0, 20.0);
    EXPECT_GT(toMax, 2.0);
    EXPECT_LT(toMax, 6.0);
    Frames(host, 32);
    EXPECT_EQ(N2(host, 1), 100.0);
    EXPECT_NEAR(Flow(host, 1), 2300.0 * FlowFactor(host), 1e-9);
    Throttle(host, 1, 0.84);
    Frames(host, 16);
    EXPECT_EQ(N2(host, 1), 100.0);
    Throttle(host, 1, 0.0);
    const double toIdleAgain = SecondsUntilN2(host, 1, 52.0, 30.0);
    EXPECT_GT(toIdleAgain, 3.0);
    EXPECT_LT(toIdleAgain, 12.0);
}

TEST(Engines, AStoppedEngineLightsOnlyInTheWindowWithMixtureAndFuel) {
    struct Case {
        double n2, mixture, tankGallons, selector;
        bool lights;
    };
    for (const Case& c : {Case{9.9, 100, 50, 1, false}, Case{10.0, 100, 50, 1, true}, Case{20.0, 100, 50, 1, true},
                          Case{30.0, 100, 50, 1, true}, Case{30.5, 100, 50, 1, false},
                          Case{20.0, 0, 50, 1, false}, Case{20.0, 100, 0, 1, false}, Case{20.0, 100, 50, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.n2 << " % mixture " << c.mixture << " tank " << c.tankGallons
                                        << " selector " << c.selector);
        TempDir dir;
        Host host(Config(dir.Path(), false));
        ASSERT_TRUE(host.Start(nullptr));
        ASSERT_TRUE(host.Set("A:FUEL TANK LEFT AUX QUANTITY, gallons", c.tankGallons));
        ASSERT_TRUE(host.Set("A:FUEL TANK SELECTOR:1, enum", c.selector));
        ClientWrite(host, "GENERAL ENG MIXTURE LEVER POSITION:1", "percent", c.mixture);
        ClientWrite(host, "TURB ENG CORRECTED N2:1", "percent", c.n2);
        host.Frame();
        EXPECT_EQ(Burning(host, 1), c.lights ? 1.0 : 0.0);
        EXPECT_EQ(Flow(host, 1) > 0.0, c.lights);
    }
}

TEST(Engines, ARunningEngineStopsWhenItsMixtureOrFuelIsCut) {
    for (const char* cut : {"A:GENERAL ENG MIXTURE LEVER POSITION:1, percent", "A:FUEL TANK LEFT AUX QUANTITY, gallons",
                            "A:FUEL TANK SELECTOR:1, enum"}) {
        SCOPED_TRACE(cut);
        TempDir dir;
        Host host(Config(dir.Path(), true));
        ASSERT_TRUE(host.Start(nullptr));
        ASSERT_TRUE(host.Set(cut, 0.0));
        host.Frame();
        EXPECT_EQ(Burning(host, 1), 0.0);
        EXPECT_EQ(Burning(host, 2), 1.0);
        EXPECT_EQ(Flow(host, 1), 0.0);
        EXPECT_DOUBLE_EQ(N2(host, 1), 52.0 - 5.2 * kDt);  // running down with 10 s
    }
}

TEST(Engines, AWrittenN2IsTheStateAtOnce) {
    TempDir dir;
    Host host(Config(dir.Path(), true));
    ASSERT_TRUE(host.Start(nullptr));
    ClientWrite(host, "TURB ENG CORRECTED N2:1", "percent", 80.0);
    EXPECT_EQ(N2(host, 1), 80.0);
    EXPECT_EQ(N2(host, 2), 52.0);
    host.Frame();
    EXPECT_DOUBLE_EQ(N2(host, 1), 80.0 - 28.0 / 2.0 * kDt);  // back toward idle with 2 s from where it was written

    // A stopped engine turned by the airstream, as the add-on writes its windmilling speed.
    ClientWrite(host, "GENERAL ENG MIXTURE LEVER POSITION:2", "percent", 0.0);
    host.Frame();
    ClientWrite(host, "TURB ENG CORRECTED N2:2", "percent", 40.0);
    EXPECT_EQ(N2(host, 2), 40.0);
    host.Frame();
    EXPECT_EQ(Burning(host, 2), 0.0);  // above the window the open mixture would not light it either
    EXPECT_DOUBLE_EQ(N2(host, 2), 40.0 - 4.0 * kDt);
}

TEST(Engines, AWrittenFuelFlowIsBurntFromTheEnginesOwnSideAndStarvesIt) {
    TempDir dir;
    Host host(Config(dir.Path(), true));
    ASSERT_TRUE(host.Start(nullptr));
    double lastN2 = N2(host, 1);
    for (int i = 0; i < 48; ++i) {
        // Written every frame, as the add-on forces it while an engine is stalled.
        ClientWrite(host, "TURB ENG CORRECTED FF:1", "pounds per hour", 240.0);
        const double left = Var(host, "A:FUEL TANK LEFT AUX QUANTITY, gallons");
        const double right = Var(host, "A:FUEL TANK RIGHT AUX QUANTITY, gallons");
        host.Frame();
        EXPECT_NEAR(Flow(host, 1), 240.0 * FlowFactor(host), 1e-9);
        EXPECT_NEAR(left - Var(host, "A:FUEL TANK LEFT AUX QUANTITY, gallons"), Flow(host, 1) * kDt / 3600.0 / 6.7,
                    1e-12);
        EXPECT_NEAR(right - Var(host, "A:FUEL TANK RIGHT AUX QUANTITY, gallons"),
                    500.0 * FlowFactor(host) * kDt / 3600.0 / 6.7, 1e-12);
        EXPECT_LT(N2(host, 1), lastN2);  // rolling back toward the speed of that flow
        lastN2 = N2(host, 1);
    }
    EXPECT_NEAR(Var(host, "A:FUEL TOTAL QUANTITY WEIGHT, pounds"),
                (Var(host, "A:FUEL TANK LEFT AUX QUANTITY, gallons") +
                 Var(host, "A:FUEL TANK RIGHT AUX QUANTITY, gallons")) *
                    6.7,
                1e-9);
    // Not written any more: the engine's own schedule again, and back to idle.
    host.Frame();
    EXPECT_GT(N2(host, 1), lastN2);
    EXPECT_GT(Flow(host, 1), 240.0 * FlowFactor(host));
    EXPECT_GT(SecondsUntilN2(host, 1, 52.0, 20.0), 0.0);
    EXPECT_NEAR(Flow(host, 1), 500.0 * FlowFactor(host), 1e-9);
}

TEST(Engines, TheAddOnsWritesAreVisibleAtOnceAndHeld) {
    struct W {
        const char* datum;
        const char* unit;
        double value;
    };
    // The battery is written and read back in one step of the flight model.
    const W writes[] = {{"ELECTRICAL MASTER BATTERY", "bool", 0.0},         {"ELECTRICAL MASTER BATTERY", "bool", 1.0},
                        {"GENERAL ENG GENERATOR ACTIVE:2", "bool", 0.0},    {"ENG ON FIRE:1", "bool", 1.0},
                        {"FOLDING WING LEFT PERCENT", "percent", 37.5},     {"FOLDING WING RIGHT PERCENT", "percent", 100.0},
                        {"GENERAL ENG THROTTLE LEVER POSITION:2", "percent over 100", 0.5},
                        {"GENERAL ENG MIXTURE LEVER POSITION:2", "percent", 100.0}};
    TempDir dir;
    Host host(Config(dir.Path(), true));
    ASSERT_TRUE(host.Start(nullptr));
    for (const W& w : writes) {
        SCOPED_TRACE(w.datum);
        ClientWrite(host, w.datum, w.unit, w.value);
        const std::string name = std::string("A:") + w.datum + ", " + w.unit;
        EXPECT_EQ(Var(host, name), w.value);
        host.Frame();
        EXPECT_EQ(Var(host, name), w.value);
    }
    EXPECT_EQ(Burning(host, 1), 1.0);  // a fire written by the add-on is the add-on's business
}

TEST(Engines, TheGroundCartTurnsTheStarterTheCockpitShowsOnTheGroundOnly) {
    struct Case {
        bool onGround;
        const char* cart;
        bool turns;
    };
    for (const Case& c : {Case{true, "L:GPUP", true}, Case{true, "L:GPUH", true}, Case{true, nullptr, false},
                          Case{false, "L:GPUP", false}}) {
        SCOPED_TRACE(testing::Message() << c.onGround << " " << (c.cart ? c.cart : "no cart"));
        TempDir dir;
        HostConfig config = Config(dir.Path(), false);
        if (!c.onGround) config.start.onGround = false, config.start.altitudeFt = 5000.0;
        Host host(config);
        ASSERT_TRUE(host.Start(nullptr));
        if (c.cart != nullptr) {
            ASSERT_TRUE(host.Set(c.cart, 1.0));
        }
        ASSERT_TRUE(host.Set("L:STARTER2", 1.0));
        Frames(host, 16);
        EXPECT_EQ(Var(host, "A:GENERAL ENG STARTER ACTIVE:2, bool"), c.turns ? 1.0 : 0.0);
        EXPECT_EQ(N2(host, 2) > 0.0, c.turns);
        EXPECT_EQ(N2(host, 1), 0.0);
        // The indication off: the starter stops and the engine runs down.
        ASSERT_TRUE(host.Set("L:STARTER2", 0.0));
        const double before = N2(host, 2);
        host.Frame();
        EXPECT_EQ(Var(host, "A:GENERAL ENG STARTER ACTIVE:2, bool"), 0.0);
        if (c.turns) {
            EXPECT_LT(N2(host, 2), before);
        }
    }
}

double Thrust(Host& host, int e) {
    return Var(host, "A:TURB ENG JET THRUST:" + std::to_string(e) + ", pounds");
}

TEST(Engines, TheThrustFollowsN2AndTheAfterburnerBeyondTheFullPowerLever) {
    TempDir dir;
    Host host(Config(dir.Path(), true));
    ASSERT_TRUE(host.Start(nullptr));
    struct Step {
        double lever, n2, share;  // the dry thrust's share at that N2
    };
    // N2 = 52 + 48 x lever / 0.84: 80 % at lever 0.49, 90 % at 0.665, 100 % from 0.84 on.
    for (const Step& c :
         {Step{0.0, 52.0, 0.04}, Step{0.49, 80.0, 0.22}, Step{0.665, 90.0, 0.44}, Step{0.84, 100.0, 1.0}}) {
        SCOPED_TRACE(c.lever);
        Throttle(host, 1, c.lever);
        Frames(host, 320);
        ASSERT_NEAR(N2(host, 1), c.n2, 1e-9);
        EXPECT_NEAR(Thrust(host, 1), c.share * 2116.7 * Delta(host), 1e-6);
        EXPECT_NEAR(Thrust(host, 2), 0.04 * 2116.7 * Delta(host), 1e-9);  // engine 2 stays at idle
    }
    // Halfway into the afterburner range: half the afterburner's extra, after its lag (0.4 s).
    Throttle(host, 1, 0.92);
    host.Frame();
    const double lighting = Thrust(host, 1);
    EXPECT_GT(lighting, 2116.7 * Delta(host));
    EXPECT_LT(lighting, 2116.7 * Delta(host) + 100.0);
    Frames(host, 160);
    EXPECT_NEAR(Thrust(host, 1), (2116.7 + 0.5 * (3193.8 - 2116.7)) * Delta(host), 1e-6);
    Throttle(host, 1, 1.0);
    Frames(host, 160);
    EXPECT_NEAR(Thrust(host, 1), 3193.8 * Delta(host), 1e-6);
    // A frame of dt = 0 keeps it; a shut-down engine gives none at once.
    AdvanceWorld(host.impl().world, host.impl().vars, host.impl().environment, 0.0);
    EXPECT_NEAR(Thrust(host, 1), 3193.8 * Delta(host), 1e-6);
    ClientWrite(host, "GENERAL ENG MIXTURE LEVER POSITION:1", "percent", 0.0);
    host.Frame();
    EXPECT_EQ(Thrust(host, 1), 0.0);
    // Clients cannot write the thrust.
    EXPECT_FALSE(host.impl().port.WriteVariable(
        0, host.impl().port.Resolve("TURB ENG JET THRUST:2", "pounds"), 3000.0));
}

// The forward acceleration and the thrust of the aircraft for ten seconds
// at full afterburner (or with the engines stopped), rolling on the field or
// flying; the fuel held so that it weighs the same.
struct Sample {
    double accelerationZ, gForce, thrust;
};
std::vector<Sample> AtFullAfterburner(bool enginesRunning, bool onGround) {
    std::vector<Sample> samples;
    TempDir dir;
    HostConfig config = Config(dir.Path(), enginesRunning);
    if (!onGround) config.start.onGround = false, config.start.altitudeFt = 5000.0;
    Host host(config);
    EXPECT_TRUE(host.Start(nullptr));
    for (const char* tank :
         {"A:FUEL TANK LEFT AUX QUANTITY, gallons", "A:FUEL TANK RIGHT AUX QUANTITY, gallons"})
        EXPECT_TRUE(host.Pin(tank, 200.0));
    ClientWrite(host, "VELOCITY BODY Z", "m/s", 5.0);  // rolling, so friction acts too
    Throttle(host, 1, 1.0);
    Throttle(host, 2, 1.0);
    for (int i = 0; i < 160; ++i) {
        host.Frame();
        samples.push_back({Var(host, "A:ACCELERATION BODY Z, meters per second squared"),
                           Var(host, "A:G FORCE, GForce"), Thrust(host, 1) + Thrust(host, 2)});
    }
    EXPECT_EQ(N2(host, 1), enginesRunning ? 100.0 : 0.0);
    EXPECT_EQ(Var(host, "A:SIM ON GROUND, bool"), onGround ? 1.0 : 0.0);
    return samples;
}

TEST(Engines, OnTheGroundTheReportedThrustPushesTheAircraft) {
    const std::vector<Sample> running = AtFullAfterburner(true, true),
                              stopped = AtFullAfterburner(false, true);
    ASSERT_EQ(running.size(), stopped.size());
    const double massKg = 11569.4 * 0.45359237 - 2.0 * (291.0 - 200.0) * 6.7 * 0.45359237;
    for (std::size_t i = 0; i < running.size(); i += 16) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stopped[i].thrust, 0.0);
        EXPECT_GT(running[i].thrust, 0.0);  // spooling up to full afterburner
        // Rolling, the wheels' drag is the same: the difference is the thrust per mass.
        EXPECT_NEAR(running[i].accelerationZ - stopped[i].accelerationZ,
                    running[i].thrust * 0.45359237 * 9.80665 / massKg, 0.01);
    }
    EXPECT_NEAR(running.back().thrust, 2.0 * 3193.8, 2.0 * 3193.8 * 0.002);  // the field lies near sea level
}

TEST(Engines, InTheAirTheHostAddsNoEngineForce) {
    const std::vector<Sample> running = AtFullAfterburner(true, false),
                              stopped = AtFullAfterburner(false, false);
    ASSERT_EQ(running.size(), stopped.size());
    for (std::size_t i = 0; i < running.size(); ++i) {
        ASSERT_EQ(running[i].accelerationZ, stopped[i].accelerationZ) << "sample " << i;
        ASSERT_EQ(running[i].gForce, stopped[i].gForce) << "sample " << i;
        ASSERT_EQ(stopped[i].thrust, 0.0);
    }
    EXPECT_GT(running.back().thrust, 2.0 * 3193.8 * 0.8);  // reported all the same
}

// Held on its wheels by the thrust of the engines at a lever for twenty
// seconds, parking brake set or not: how far the aircraft moved, metres.
double DistanceHeldFor20Seconds(double lever, bool parkingBrake) {
    TempDir dir;
    HostConfig config = Config(dir.Path(), true);
    config.initial.push_back({"A:BRAKE PARKING POSITION, position", parkingBrake ? 1.0 : 0.0});
    Host host(config);
    EXPECT_TRUE(host.Start(nullptr));
    const double lat = Var(host, "A:PLANE LATITUDE, radians"), lon = Var(host, "A:PLANE LONGITUDE, radians");
    Throttle(host, 1, lever);
    Throttle(host, 2, lever);
    Frames(host, 320);
    EXPECT_GT(Thrust(host, 1), 0.0);
    EXPECT_EQ(Var(host, "A:SIM ON GROUND, bool"), 1.0);
    constexpr double kRadius = 3437.746826171875 * 1852.0;
    return kRadius * std::hypot(Var(host, "A:PLANE LATITUDE, radians") - lat,
                                (Var(host, "A:PLANE LONGITUDE, radians") - lon) * std::cos(lat));
}

TEST(Engines, TheWheelsHoldAThrustBelowTheirGripWithoutCreeping) {
    // Idle thrust (2 x 84.7 lb) is less than the rolling resistance (0.02 x 11569 lb), military
    // thrust (2 x 2116.7 lb) less than the braked mains hold; full afterburner (2 x 3193.8 lb) is more.
    EXPECT_LT(DistanceHeldFor20Seconds(0.0, false), 0.001);
    EXPECT_LT(DistanceHeldFor20Seconds(0.84, true), 0.05);  // the nose dips on its strut
    EXPECT_GT(DistanceHeldFor20Seconds(1.0, true), 10.0);
    EXPECT_GT(DistanceHeldFor20Seconds(0.84, false), 100.0);
}

TEST(Engines, APinnedThrustIsTheForceToo) {
    TempDir dir;
    Host host(Config(dir.Path(), false));
    ASSERT_TRUE(host.Start(nullptr));
    ASSERT_TRUE(host.Pin("A:TURB ENG JET THRUST:1, pounds", 1000.0));
    host.Frame();
    EXPECT_EQ(Thrust(host, 1), 1000.0);
    EXPECT_GT(Var(host, "A:VELOCITY BODY Z, m/s"), 0.0);  // more than the rolling resistance holds
}

}  // namespace
}  // namespace simhost
