// The stand-in aircraft's configuration and the mass properties served from it.
#include "host/world/config/aircraft_config.h"

#include <gtest/gtest.h>

#include "flightmodel/model/frame/frame_records.h"
#include "tests/host/test_host.h"
#include "tests/support/read_file.h"

namespace simhost {
namespace {

using test::ClientWrite;
using test::TempDir;
using test::Var;

TEST(AircraftConfig, TheBuiltInAircraftsMassProperties) {
    TempDir dir;
    HostConfig config = test::FixtureConfig(dir.Path());
    config.start.readyToFly = false;  // stopped engines burn no fuel
    Host host(config);
    ASSERT_TRUE(host.Start(nullptr));
    // Installed for the cockpit too, with its camera sections.
    const std::string text = test_support::ReadFile(host.SimRoot() / kAircraftConfigPath);
    EXPECT_NE(text.find("[CameraDefinition.0]\nTitle = Virtual Cockpit\n"), std::string::npos);
    EXPECT_NE(text.find("InitialXyz = 0.0, 0.0, -1.2\n"), std::string::npos);

    // Full fuel (2 x 291 gal at 6.7 lb/gal), two crew of 190 lb, 7290 lb empty with their kit:
    // the same loaded aircraft as two crew of 220 lb and 7230 lb empty.
    EXPECT_NEAR(Var(host, "A:FUEL TOTAL QUANTITY WEIGHT, pounds"), 3899.4, 1e-9);
    EXPECT_NEAR(Var(host, "A:TOTAL WEIGHT, pounds"), 11569.4, 1e-9);
    EXPECT_NEAR(Var(host, "A:CG PERCENT, percent over 100"), 0.22011900010566693, 1e-12);
    // The moments of inertia in slug ft² under "enum": converted as the flight
    // model converts them, the values it starts with before its first sample
    // (1949.6662121, 35080.4336383, 36307.44888305 and -108.465436 kg m²).
    const MassProperties start;
    EXPECT_NEAR(Var(host, "A:TOTAL WEIGHT ROLL MOI, enum") * 1.35581795, start.Ixx, 1e-7);
    EXPECT_NEAR(Var(host, "A:TOTAL WEIGHT PITCH MOI, enum") * 1.35581795, start.Iyy, 1e-7);
    EXPECT_NEAR(Var(host, "A:TOTAL WEIGHT YAW MOI, enum") * 1.35581795, start.Izz, 1e-7);
    EXPECT_NEAR(Var(host, "A:TOTAL WEIGHT CROSS COUPLED MOI, enum") * 1.35581795, start.Ixz, 1e-7);
    EXPECT_EQ(start.Ixx, 1949.6662121);
    EXPECT_EQ(start.Ixz, -108.465436);
    EXPECT_EQ(Var(host, "A:PAYLOAD STATION WEIGHT:1, pounds"), 190.0);

    // The set-up panel's payload writes (definitions 1 to 3) and the tanks change the weight.
    ClientWrite(host, "PAYLOAD STATION WEIGHT:3", "pounds", 150.0);
    ClientWrite(host, "FUEL TANK LEFT AUX QUANTITY", "gallons", 100.0);
    host.Frame();
    EXPECT_NEAR(Var(host, "A:FUEL TOTAL QUANTITY WEIGHT, pounds"), 391.0 * 6.7, 1e-9);
    EXPECT_NEAR(Var(host, "A:TOTAL WEIGHT, pounds"), 11569.4 + 150.0 - 191.0 * 6.7, 1e-9);
    const double gross = Var(host, "A:TOTAL WEIGHT, pounds");
    EXPECT_TRUE(gross >= 9500.0 && gross <= 13500.0);
}

AircraftConfig Parse(const std::string& text) {
    AircraftConfig a;
    AircraftConfigError error;
    EXPECT_TRUE(ParseAircraftConfig(text, &a, &error)) << error.line << ": " << error.message;
    return a;
}

TEST(AircraftConfig, AGivenFileOverridesWhatItSaysAndAGarbledOneGivesTheBuiltIn) {
    const AircraftConfig builtIn = Parse("");
    struct Case {
        const char* text;
        double emptyLb, stationLb, roll, chordM;
        int contacts;
    };
    const Case cases[] = {
        {"x", 7290.0, 190.0, 1438.0, 2.356012560, 8},
        {"[weight_and_balance]\nempty_weight = 8000\nstation.1 = 180, 9, 0, 0\nroll_moi = nan\n", 8000.0,
         180.0, 1438.0, 2.356012560, 8},
        {"[WEIGHT_AND_BALANCE]\r\nEmpty_Weight=heavy\r\nmac_length = 8 ; ft\r\n[contact_points]\r\n"
         "point.0 = wheel, center, 10, 0, -3, -1, 1000, 0.5, 1, 0.5, 30, none\r\npoint.1 = wheel, nowhere, "
         "1, 2, 3\r\n",
         7290.0, 190.0, 1438.0, 2.356012560, 1},
    };
    for (const Case& c : cases) {
        const AircraftConfig a = Parse(c.text);
        EXPECT_NEAR(a.emptyWeightKg / 0.45359237, c.emptyLb, 1e-9) << c.text;
        EXPECT_NEAR(a.stations[0].weightKg / 0.45359237, c.stationLb, 1e-9) << c.text;
        EXPECT_EQ(a.moiSlugFt2[0], c.roll) << c.text;
        EXPECT_NEAR(a.wingChord, c.chordM, 1e-9) << c.text;
        EXPECT_EQ(a.contactCount, c.contacts) << c.text;
        EXPECT_EQ(a.tankCount, builtIn.tankCount) << c.text;
    }
    const AircraftConfig own = Parse(cases[2].text);
    EXPECT_NEAR(own.macLength, 8.0 * 0.3048, 1e-12);
    EXPECT_TRUE(own.contacts[0].wheel);
    EXPECT_NEAR(own.contacts[0].position.z, 3.0 * 0.3048,
                1e-12);  // vertical up in the file, z down in the body
    EXPECT_NEAR(own.contacts[0].maxSteer, 30.0 * 3.14159265358979323846 / 180.0, 1e-12);

    // A scenario's own file is the one the host flies.
    TempDir dir;
    HostConfig hc = test::FixtureConfig(dir.Path());
    const std::string text = "[weight_and_balance]\nempty_weight = 8000\n";
    hc.simFiles = {{kAircraftConfigPath, std::vector<std::uint8_t>(text.begin(), text.end())}};
    Host host(hc);
    ASSERT_TRUE(host.Start(nullptr));
    EXPECT_NEAR(Var(host, "A:TOTAL WEIGHT, pounds"), 11569.4 + 710.0, 1e-9);
    EXPECT_EQ(Var(host, "A:SIM ON GROUND, bool"), 1.0);
}

// A number outside its physical range is refused with its line: such a
// file once gave NaN (a weight of 1e308 lb) or put the aircraft under the
// runway (a wheel stiffness of 1e308 lb/ft).
TEST(AircraftConfig, ValuesOutsideTheirRangesAreRefusedWithTheirLine) {
    const struct {
        const char* text;
        int line;
        const char* message;
    } cases[] = {
        {"[weight_and_balance]\nempty_weight = 1e308\n", 2,
         "[weight_and_balance] empty_weight: 1e+308 is outside 100 .. 1000000 pounds"},
        {"[weight_and_balance]\r\nEmpty_Weight=-5\r\n", 2,
         "[weight_and_balance] Empty_Weight: -5 is outside 100 .. 1000000 pounds"},
        {"[weight_and_balance]\npitch_moi = 1e400\n", 2,
         "[weight_and_balance] pitch_moi: inf is outside 1 .. 1000000000 slug ft2"},
        {"; a comment\n[contact_points]\npoint.0 = wheel, center, 14, 0, -3.4, -1.2, 1e308, 0.7, 0.81, 0.6, "
         "45, none\n",
         3, "[contact_points] point.0: 1e+308 is outside 1 .. 1000000 lb/ft"},
        {"[contact_points]\npoint.3 = body, 12, 0, -600, 60000, 1\n", 2,
         "[contact_points] point.3: -600 is outside -500 .. 500 feet"},
        {"[fuel]\nLeftAux = 0, 0, 0, -1\n", 2, "[fuel] LeftAux: -1 is outside 0 .. 100000 US gallons"},
        {"[ground_handling]\nbrake_coefficient = 3\n[views]\neyepoint = 1, 2, 1e9\n", 2,
         "[ground_handling] brake_coefficient: 3 is outside 0 .. 2 (friction coefficient)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        AircraftConfig a = Parse("");
        const AircraftConfig before = a;
        AircraftConfigError error;
        EXPECT_FALSE(ParseAircraftConfig(c.text, &a, &error));
        EXPECT_EQ(error.line, c.line);
        EXPECT_EQ(error.message, c.message);
        EXPECT_EQ(a.emptyWeightKg, before.emptyWeightKg);
    }

    // The host refuses to fly such an aircraft, naming the file and the line.
    TempDir dir;
    HostConfig hc = test::FixtureConfig(dir.Path());
    const std::string text = "[weight_and_balance]\nempty_weight = 1e308\n";
    hc.simFiles = {{kAircraftConfigPath, std::vector<std::uint8_t>(text.begin(), text.end())}};
    Host host(hc);
    std::string error;
    EXPECT_FALSE(host.Start(&error));
    EXPECT_EQ(error, (host.SimRoot() / kAircraftConfigPath).string() +
                         ":2: [weight_and_balance] empty_weight: 1e+308 is outside 100 .. 1000000 pounds");
}

// The stiffest wheels the file may give still hold the aircraft on the runway.
TEST(AircraftConfig, TheStiffestGearAllowedHoldsTheAircraftOnTheRunway) {
    TempDir dir;
    HostConfig hc = test::FixtureConfig(dir.Path());
    hc.rate = 60.0;
    const std::string text =
        "[contact_points]\n"
        "point.0 = wheel, center, 14.0, 0.0, -3.405, -1.2, 1e6, 0.7, 0.81, 0.6, 45, none\n"
        "point.1 = wheel, left, -1.6, -5.4, -3.405, -1.2, 1e6, 0.7, 0.81, 0.9, 0, left\n"
        "point.2 = wheel, right, -1.6, 5.4, -3.405, -1.2, 1e6, 0.7, 0.81, 0.9, 0, right\n";
    hc.simFiles = {{kAircraftConfigPath, std::vector<std::uint8_t>(text.begin(), text.end())}};
    Host host(hc);
    ASSERT_TRUE(host.Start(nullptr));
    for (int i = 0; i < 600; ++i) host.Frame();
    EXPECT_EQ(Var(host, "A:SIM ON GROUND, bool"), 1.0);
    EXPECT_NEAR(Var(host, "A:PLANE ALT ABOVE GROUND, feet"), 3.405, 0.1);
}

}  // namespace
}  // namespace simhost
