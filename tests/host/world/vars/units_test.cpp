/*
 * Checks that simulation variables convert between units on the way in and on the way out. A test
 * resolves a variable name and a unit name to numbers, a negative one meaning not found, then
 * writes or reads through a SimVars object. Writing in one unit and reading in another exercises
 * both conversions together. Each SimVars is local, so no value carries over between tests.
 */
#include "host/world/vars/units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "host/world/vars/sim_vars.h"

namespace simhost {
namespace {

struct Case {
    const char* variable;
    const char* writeUnit;
    double written;
    const char* readUnit;
    double read;
};

// A value written in one unit and read in another.
TEST(Units, ConvertBetweenUnitsOfAClass) {
    // Most rows need only a factor, such as 1.5 number = 150 keyframe. Temperatures need an offset
    // too: 0 celsius is 273.15 kelvin, and 273.15 x 1.8 = 491.67 rankine.
    const Case cases[] = {
        {"PLANE ALTITUDE", "feet", 1000.0, "meters", 304.8},
        {"PLANE ALTITUDE", "meters", 1852.0, "nmiles", 1.0},
        {"AIRSPEED TRUE", "knots", 100.0, "m/s", 51.44444444444444},
        {"AIRSPEED TRUE", "feet per second", 10.0, "ft/min", 600.0},
        {"PLANE PITCH DEGREES", "degrees", 180.0, "radians", 3.141592653589793},
        {"ROTATION VELOCITY BODY Y", "radians per second", 3.141592653589793, "degrees per second", 180.0},
        {"CENTER WHEEL RPM", "rpm", 60.0, "radians per second", 6.283185307179586},
        {"EXIT OPEN", "percent", 50.0, "percent over 100", 0.5},
        {"BRAKE LEFT POSITION", "percent over 100", 0.25, "position", 0.25},
        {"SIM ON GROUND", "bool", 1.0, "number", 1.0},
        {"FUEL TANK LEFT AUX QUANTITY", "gallons", 10.0, "liters", 37.85411784},
        {"TOTAL WEIGHT", "pounds", 1000.0, "kilograms", 453.59237},
        {"TURB ENG FUEL FLOW PPH", "pounds per hour", 3600.0, "kilograms per second", 0.45359237},
        {"AMBIENT TEMPERATURE", "celsius", 15.0, "kelvin", 288.15},
        {"AMBIENT TEMPERATURE", "celsius", 0.0, "rankine", 491.67},
        {"AMBIENT PRESSURE", "inHg", 29.92, "mbars", 1013.2074811900274},
        {"AMBIENT PRESSURE", "mbars", 1013.25, "pascal", 101325.0},
        {"COM ACTIVE FREQUENCY", "MHz", 118.025, "KHz", 118025.0},
        {"GEAR ANIMATION POSITION", "number", 1.5, "keyframe", 150.0},
        {"ACCELERATION BODY X", "feet per second squared", 1.0, "meters per second squared", 0.3048},
        {"AMBIENT DENSITY", "slug per cubic feet", 1.0, "kilogram per cubic meter", 515.3788183931961},
        {"G FORCE", "GForce", 2.5, "number", 2.5},
        // Spellings and case do not matter.
        {"PLANE ALTITUDE", "Foot", 10.0, "FT", 10.0},
        {"CG PERCENT", "Percent Over 100", 0.3, "percent", 30.0},
    };
    for (const Case& c : cases) {
        // A new SimVars for each row keeps a value written by an earlier row to the same variable
        // from satisfying a later one.
        SimVars vars;
        const auto var = vars.Find(c.variable);
        ASSERT_GE(var, 0) << c.variable;
        ASSERT_TRUE(vars.Write(var, 0, units::Find(c.writeUnit), c.written)) << c.variable << " " << c.writeUnit;
        double got = 0.0;
        ASSERT_TRUE(vars.Read(var, 0, units::Find(c.readUnit), &got)) << c.variable << " " << c.readUnit;
        // The tolerance is relative above 1 and absolute below it: 101325 may be off by about
        // 1e-4, 0.25 by 1e-9.
        EXPECT_NEAR(got, c.read, 1e-9 * std::max(1.0, std::fabs(c.read))) << c.variable << " in " << c.readUnit;
    }
}

TEST(Units, UnknownAndIncompatibleUnits) {
    EXPECT_EQ(units::Find("furlongs"), -1);
    EXPECT_EQ(units::Find(""), -1);
    // Two spellings of one unit must give the same index, not merely two that convert alike.
    EXPECT_EQ(units::Find("meters per second"), units::Find("m/s"));
    SimVars vars;
    // Starts at a value other than 0, so the check below proves that a refused read writes 0 to
    // its output.
    double got = 7.0;
    EXPECT_FALSE(vars.Read(vars.Find("PLANE ALTITUDE"), 0, units::Find("knots"), &got));
    EXPECT_EQ(got, 0.0);
    // A bool variable refuses percent, though the table above reads the same variable as a number.
    EXPECT_FALSE(vars.Read(vars.Find("SIM ON GROUND"), 0, units::Find("percent"), &got));
    // Find answers -1 for an unknown name, so an unresolved unit can go straight into Read and is
    // refused there.
    EXPECT_FALSE(vars.Read(vars.Find("PLANE ALTITUDE"), 0, -1, &got));
}

TEST(Units, EveryUnitOfTheRegistryTableResolves) {
    // Only the lookup is checked here, with mixed case and with singular and plural forms such as
    // "mach" and "machs".
    const char* names[] = {"bool",  "MHz",   "KHz", "degrees", "radians", "radian per second", "degrees per second",
                           "nmiles", "meters", "ft", "percent", "number", "enum", "knots", "m/s", "feet/second",
                           "ft/min", "mach", "Gforce", "meters per second squared", "feet per second squared",
                           "inHg", "mbars", "hours", "minutes", "seconds", "keyframe", "mask", "machs", "Celsius",
                           "Pounds per hour", "kilogram per cubic meter", "meter per second", "pascal", "String"};
    for (const char* n : names) EXPECT_GE(units::Find(n), 0) << n;
}

}  // namespace
}  // namespace simhost
