/*
 * Exercises the store of simulation variables: a name is looked up once for its id, and the id
 * with an index then reaches the value. Get and Set work in the variable's stored unit, while Read
 * and Write take a unit and convert. Text and positions have accessors of their own. A pin can
 * hold a value against both kinds of write until it is released. Each test builds a fresh store,
 * so nothing carries over between them.
 */
#include "host/world/vars/sim_vars.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace simhost {
namespace {

// The 98 variables the systems module resolves at its first pre-update.
const char* const kRegistryVariables[] = {
    "AVIONICS MASTER SWITCH", "NAV ACTIVE FREQUENCY", "NAV HAS NAV", "NAV HAS LOCALIZER", "NAV HAS DME",
    "NAV RADIAL", "NAV RADIAL ERROR", "NAV GLIDE SLOPE ERROR", "NAV GS FLAG", "NAV HAS GLIDE SLOPE",
    "NAV RAW GLIDE SLOPE", "NAV LOCALIZER", "NAV TOFROM", "NAV OBS", "NAV DME", "NAV RELATIVE BEARING TO STATION",
    "ENGINE CONTROL SELECT", "GENERAL ENG THROTTLE LEVER POSITION", "GENERAL ENG MIXTURE LEVER POSITION",
    "SMOKE ENABLE", "LIGHT RECOGNITION", "LIGHT NAV", "LIGHT BEACON", "LIGHT LOGO", "LIGHT PANEL",
    "COM ACTIVE FREQUENCY", "COM STANDBY FREQUENCY", "TRANSPONDER CODE", "ADF ACTIVE FREQUENCY", "ADF SIGNAL",
    "ADF RADIAL", "MARKER BEACON STATE", "MARKER SOUND", "COM TRANSMIT", "COM RECIEVE ALL", "LIGHT LANDING",
    "LIGHT TAXI", "GENERAL ENG MASTER ALTERNATOR", "GENERAL ENG FUEL VALVE", "PLANE LATITUDE", "PLANE LONGITUDE",
    "PLANE ALTITUDE", "PRESSURE ALTITUDE", "SIM ON GROUND", "GROUND VELOCITY", "VELOCITY WORLD Z",
    "VELOCITY WORLD X", "VELOCITY WORLD Y", "VELOCITY BODY X", "VELOCITY BODY Y", "VELOCITY BODY Z",
    "ACCELERATION BODY X", "ACCELERATION BODY Y", "ACCELERATION BODY Z", "ACCELERATION WORLD X",
    "ACCELERATION WORLD Y", "ACCELERATION WORLD Z", "ROTATION VELOCITY BODY X", "ROTATION VELOCITY BODY Y",
    "ROTATION VELOCITY BODY Z", "RELATIVE WIND VELOCITY BODY X", "RELATIVE WIND VELOCITY BODY Y",
    "RELATIVE WIND VELOCITY BODY Z", "AMBIENT WIND VELOCITY", "AMBIENT WIND DIRECTION", "AMBIENT PRESSURE",
    "PLANE HEADING DEGREES MAGNETIC", "PLANE HEADING DEGREES TRUE", "MAGVAR", "AIRSPEED INDICATED", "AIRSPEED TRUE",
    "AIRSPEED MACH", "INCIDENCE ALPHA", "G FORCE", "MIN G FORCE", "MAX G FORCE", "PLANE PITCH DEGREES",
    "PLANE BANK DEGREES", "INCIDENCE BETA", "DELTA HEADING RATE", "AUTOPILOT HEADING LOCK DIR",
    "INDICATED ALTITUDE", "KOHLSMAN SETTING HG", "WISKEY COMPASS INDICATION DEGREES", "PLANE ALT ABOVE GROUND",
    "VERTICAL SPEED", "GEAR LEFT POSITION", "GEAR RIGHT POSITION", "GEAR CENTER POSITION", "GEAR HANDLE POSITION",
    "FOLDING WING LEFT PERCENT", "FOLDING WING RIGHT PERCENT", "BRAKE PARKING POSITION", "EXIT OPEN",
    "GEAR ANIMATION POSITION", "BRAKE LEFT POSITION", "BRAKE RIGHT POSITION", "FUEL TANK SELECTOR"};

TEST(SimVars, TheRegistryVariablesAreAllCatalogued) {
    // Stops the build when a name is added to or dropped from the list without the count being
    // changed.
    static_assert(sizeof kRegistryVariables / sizeof kRegistryVariables[0] == 98);
    SimVars vars;
    // Find gives -1 for an unknown name, so any id from 0 up is a hit. The name is printed on
    // failure because the loop would otherwise not tell which one is missing.
    for (const char* name : kRegistryVariables) EXPECT_GE(vars.Find(name), 0) << name;
    // Case is ignored but blanks are not: the trailing blank two lines down makes it an unknown
    // name.
    EXPECT_EQ(vars.Find("G Force"), vars.Find("G FORCE"));
    EXPECT_EQ(vars.Find("NO SUCH VARIABLE"), -1);
    EXPECT_EQ(vars.Find("PLANE ALTITUDE "), -1);
}

// The indexes each variable accepts, tried at the ones in use and just past the end: SMOKE ENABLE
// goes up to 15 and refuses 16, and PLANE ALTITUDE, which has no instances, refuses 1.
TEST(SimVars, IndexesOfTheReadersExist) {
    SimVars vars;
    EXPECT_TRUE(vars.HasIndex(vars.Find("SMOKE ENABLE"), 15));
    EXPECT_TRUE(vars.HasIndex(vars.Find("NAV RADIAL"), 2));
    EXPECT_TRUE(vars.HasIndex(vars.Find("EXIT OPEN"), 1));
    EXPECT_TRUE(vars.HasIndex(vars.Find("FUEL TANK SELECTOR"), 2));
    EXPECT_FALSE(vars.HasIndex(vars.Find("PLANE ALTITUDE"), 1));
    EXPECT_FALSE(vars.HasIndex(vars.Find("SMOKE ENABLE"), 16));
}

TEST(SimVars, IndexZeroOfAnEngineOrRadioIsTheFirst) {
    SimVars vars;
    const auto selector = vars.Find("FUEL TANK SELECTOR");
    // Written at index 1 and read back at index 0, which is the same slot. Index 2 is separate and
    // keeps its 0.
    vars.Set(selector, 1, 4.0);
    EXPECT_EQ(vars.Get(selector, 0), 4.0);
    EXPECT_EQ(vars.Get(selector, 2), 0.0);
}

TEST(SimVars, AHeldValueResistsModelsAndModules) {
    SimVars vars;
    const auto n2 = vars.Find("TURB ENG CORRECTED N2");
    const auto percent = units::Find("percent");
    // Pinned in the stored unit, a fraction: 1.0 is the 100 percent read back below.
    vars.Pin(n2, 1, 1.0);
    // Write still returns true, so a module cannot tell from the result that its value was held
    // back.
    EXPECT_TRUE(vars.Write(n2, 1, percent, 20.0));  // a module's write is taken but held back
    vars.Set(n2, 1, 0.3);                          // so is a model's
    double got = 0.0;
    vars.Read(n2, 1, percent, &got);
    EXPECT_EQ(got, 100.0);
    // Unlike Set and Write, this gets through while the pin is still in place.
    vars.Force(n2, 1, 0.5);  // the tester's own write wins
    EXPECT_EQ(vars.Get(n2, 1), 0.5);
    // Once released, the same write that was held back before takes effect: 20 percent goes in and
    // 20 comes out, compared with a tolerance because it is converted both ways.
    vars.Unpin(n2, 1);
    vars.Write(n2, 1, percent, 20.0);
    vars.Read(n2, 1, percent, &got);
    EXPECT_DOUBLE_EQ(got, 20.0);
}

// Two names for one value: what is written under the MB name is read under the HG name at the same
// index. Both calls ask for inHg, so the 30.0 comes back unchanged, and the variable mb holds
// inches of mercury here. The unit follows the argument, not the variable's name.
TEST(SimVars, KohlsmanSettingInHgAndMbIsOneSetting) {
    SimVars vars;
    vars.Write(vars.Find("KOHLSMAN SETTING MB"), 2, units::Find("inHg"), 30.0);
    double mb = 0.0;
    vars.Read(vars.Find("KOHLSMAN SETTING HG"), 2, units::Find("inHg"), &mb);
    EXPECT_DOUBLE_EQ(mb, 30.0);
}

TEST(SimVars, StringsAndPositions) {
    SimVars vars;
    const auto ident = vars.Find("NAV IDENT");
    vars.SetString(ident, 2, "ISEA");
    EXPECT_EQ(vars.GetString(ident, 2), "ISEA");
    double v = 1.0;
    // A text variable refuses a numeric read, whatever text it holds, instead of returning 0 as if
    // that were its value.
    EXPECT_FALSE(vars.Read(ident, 2, units::Find("number"), &v));
    const auto gs = vars.Find("NAV GS LATLONALT");
    // Latitude, longitude and altitude, in that order; the middle one is checked, so swapped
    // fields would show.
    vars.SetLatLonAlt(gs, 2, {47.5, -122.3, 131.0});
    EXPECT_EQ(vars.GetLatLonAlt(gs, 2).longitude, -122.3);
}

}  // namespace
}  // namespace simhost
