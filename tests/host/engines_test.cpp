// The simulator's own engines and fuel tanks: ready-to-fly and cold-and-dark
// starts, the starter, light-off and shutdown, spool toward the throttle,
// a written N2 and a written fuel flow, fuel burn, the add-on's writes held
// as written, and engines that add no thrust.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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
// delta sqrt(theta) of the air around the aircraft: the actual flow per corrected flow.
double FlowFactor(Host& host) {
    return Var(host, "A:AMBIENT PRESSURE, pascal") / 101325.0 *
           std::sqrt(Var(host, "A:AMBIENT TEMPERATURE, kelvin") / 288.15);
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
                EXPECT_EQ(Var(host, "A:TURB ENG JET THRUST:" + std::to_string(e) + ", pounds"), 0.0);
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

// The motion of the aircraft rolling on the field for ten seconds, its
// engines at full power or stopped, the fuel held so that it weighs the same.
std::vector<double> RollingOnTheField(bool enginesRunning) {
    static const char* const kSampled[] = {"A:ACCELERATION BODY X, meters per second squared",
                                           "A:ACCELERATION BODY Y, meters per second squared",
                                           "A:ACCELERATION BODY Z, meters per second squared",
                                           "A:ROTATION ACCELERATION BODY X, radians per second squared",
                                           "A:VELOCITY BODY Z, m/s",
                                           "A:PLANE LATITUDE, radians",
                                           "A:G FORCE, GForce",
                                           "A:TURB ENG JET THRUST:1, pounds",
                                           "A:TURB ENG JET THRUST:2, pounds"};
    std::vector<double> samples;
    TempDir dir;
    Host host(Config(dir.Path(), enginesRunning));
    EXPECT_TRUE(host.Start(nullptr));
    for (const char* tank : {"A:FUEL TANK LEFT AUX QUANTITY, gallons", "A:FUEL TANK RIGHT AUX QUANTITY, gallons"})
        EXPECT_TRUE(host.Pin(tank, 200.0));
    ClientWrite(host, "VELOCITY BODY Z", "m/s", 5.0);  // rolling, so friction acts too
    Throttle(host, 1, 1.0);
    Throttle(host, 2, 1.0);
    EXPECT_FALSE(host.impl().port.WriteVariable(0, "TURB ENG JET THRUST:1", "pounds", 3000.0));
    for (int i = 0; i < 160; ++i) {
        host.Frame();
        for (const char* v : kSampled) samples.push_back(Var(host, v));
    }
    EXPECT_EQ(N2(host, 1), enginesRunning ? 100.0 : 0.0);
    EXPECT_EQ(N2(host, 2), enginesRunning ? 100.0 : 0.0);
    return samples;
}

TEST(Engines, EnginesAtFullPowerAddNoForceAndReportNoThrust) {
    // Every acceleration and the motion that follows are the same to the last bit.
    const std::vector<double> running = RollingOnTheField(true), stopped = RollingOnTheField(false);
    ASSERT_EQ(running.size(), stopped.size());
    for (std::size_t i = 0; i < running.size(); ++i) ASSERT_EQ(running[i], stopped[i]) << "sample " << i;
    for (std::size_t i = 7; i < running.size(); i += 9) {
        ASSERT_EQ(running[i], 0.0);  // TURB ENG JET THRUST:1
        ASSERT_EQ(running[i + 1], 0.0);
    }
}

}  // namespace
}  // namespace simhost
