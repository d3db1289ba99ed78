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

    // Full fuel (2 x 291 gal at 6.7 lb/gal), two crew of 220 lb, 7230 lb empty.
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
    EXPECT_EQ(Var(host, "A:PAYLOAD STATION WEIGHT:1, pounds"), 220.0);

    // The set-up panel's payload writes (definitions 1 to 3) and the tanks change the weight.
    ClientWrite(host, "PAYLOAD STATION WEIGHT:3", "pounds", 150.0);
    ClientWrite(host, "FUEL TANK LEFT AUX QUANTITY", "gallons", 100.0);
    host.Frame();
    EXPECT_NEAR(Var(host, "A:FUEL TOTAL QUANTITY WEIGHT, pounds"), 391.0 * 6.7, 1e-9);
    EXPECT_NEAR(Var(host, "A:TOTAL WEIGHT, pounds"), 11569.4 + 150.0 - 191.0 * 6.7, 1e-9);
    const double gross = Var(host, "A:TOTAL WEIGHT, pounds");
    EXPECT_TRUE(gross >= 9500.0 && gross <= 13500.0);
}

TEST(AircraftConfig, AGivenFileOverridesWhatItSaysAndAGarbledOneGivesTheBuiltIn) {
    const AircraftConfig builtIn = ParseAircraftConfig("");
    struct Case {
        const char* text;
        double emptyLb, stationLb, roll, chordM;
        int contacts;
    };
    const Case cases[] = {
        {"x", 7230.0, 220.0, 1438.0, 2.356012560, 8},
        {"[weight_and_balance]\nempty_weight = 8000\nstation.1 = 180, 9, 0, 0\nroll_moi = nan\n", 8000.0,
         180.0, 1438.0, 2.356012560, 8},
        {"[WEIGHT_AND_BALANCE]\r\nEmpty_Weight=-5\r\nmac_length = 8 ; ft\r\n[contact_points]\r\n"
         "point.0 = wheel, center, 10, 0, -3, -1, 1000, 0.5, 1, 0.5, 30, none\r\npoint.1 = wheel, nowhere, "
         "1, 2, 3\r\n",
         7230.0, 220.0, 1438.0, 2.356012560, 1},
    };
    for (const Case& c : cases) {
        const AircraftConfig a = ParseAircraftConfig(c.text);
        EXPECT_NEAR(a.emptyWeightKg / 0.45359237, c.emptyLb, 1e-9) << c.text;
        EXPECT_NEAR(a.stations[0].weightKg / 0.45359237, c.stationLb, 1e-9) << c.text;
        EXPECT_EQ(a.moiSlugFt2[0], c.roll) << c.text;
        EXPECT_NEAR(a.wingChord, c.chordM, 1e-9) << c.text;
        EXPECT_EQ(a.contactCount, c.contacts) << c.text;
        EXPECT_EQ(a.tankCount, builtIn.tankCount) << c.text;
    }
    const AircraftConfig own = ParseAircraftConfig(cases[2].text);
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
    EXPECT_NEAR(Var(host, "A:TOTAL WEIGHT, pounds"), 11569.4 + 770.0, 1e-9);
    EXPECT_EQ(Var(host, "A:SIM ON GROUND, bool"), 1.0);
}

}  // namespace
}  // namespace simhost
