// The atmosphere and air data at standard and non-standard conditions, with wind.
#include "host/world/atmosphere/atmosphere.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/host/test_host.h"

namespace simhost {
namespace {

using test::ClientWrite;
using test::TempDir;
using test::Var;

TEST(Atmosphere, StandardAndOffsetValues) {
    struct Case {
        double altitudeM, offsetK, temperatureK, pressurePa, density;
    };
    // The standard atmosphere with gas constant 287.05, lapse 0.0065 K/m and g 9.80665.
    const Case cases[] = {
        {0.0, 0.0, 288.15, 101325.0, 1.2250122659906946},
        {3048.0, 0.0, 268.338, 69681.38078405746, 0.9046425649873645},
        {3048.0, 20.0, 288.338, 71454.38381614907, 0.8633153155255373},
        {0.0, 15.0, 303.15, 101325.0, 1.1643981014191607},
    };
    for (const Case& c : cases) {
        using namespace atmosphere;
        const double t = TemperatureK(c.altitudeM, c.offsetK);
        const double p = PressurePa(c.altitudeM, 101325.0, c.offsetK);
        EXPECT_NEAR(t, c.temperatureK, 1e-9) << c.altitudeM << " " << c.offsetK;
        EXPECT_NEAR(p, c.pressurePa, 1e-7) << c.altitudeM << " " << c.offsetK;
        EXPECT_NEAR(DensityKgM3(p, t), c.density, 1e-12) << c.altitudeM << " " << c.offsetK;
    }
    // Calibrated equals true airspeed at standard sea level; and the two conversions undo each other.
    EXPECT_NEAR(atmosphere::CalibratedAirspeed(100.0, 101325.0, 288.15), 100.0, 1e-9);
    for (const double tas : {50.0, 250.0, 500.0, 700.0}) {
        const double cas = atmosphere::CalibratedAirspeed(tas, 50000.0, 250.0);
        EXPECT_NEAR(atmosphere::TrueAirspeedForCalibrated(cas, 50000.0, 250.0), tas, 1e-6) << tas;
    }
}

TEST(Atmosphere, TheAircraftsAirDataAt10000FeetWithAnOffset) {
    TempDir dir;
    HostConfig c = test::AirborneConfig(dir.Path(), 10000.0);
    c.start.airspeedKt = 300.0;
    c.environment.temperatureOffsetK = 20.0;
    Host host(c);
    ASSERT_TRUE(host.Start(nullptr));
    EXPECT_NEAR(Var(host, "A:AMBIENT TEMPERATURE, kelvin"), 288.338, 1e-9);
    EXPECT_NEAR(Var(host, "A:AMBIENT PRESSURE, pascal"), 71454.38381614907, 1e-7);
    EXPECT_NEAR(Var(host, "A:AMBIENT DENSITY, kilogram per cubic meter"), 0.8633153155255373, 1e-12);
    EXPECT_NEAR(Var(host, "A:AIRSPEED INDICATED, knots"), 300.0, 1e-9);
    const double tas = Var(host, "A:AIRSPEED TRUE, m/s");
    EXPECT_NEAR(Var(host, "A:AIRSPEED MACH, mach"), tas / std::sqrt(401.87434 * 288.338), 1e-12);
    EXPECT_NEAR(Var(host, "A:DYNAMIC PRESSURE, pascal"), 0.5 * 0.8633153155255373 * tas * tas, 1e-6);
    // Warm air: the altimeter at standard setting reads less than the true 10,000 ft.
    const double pressureAltitude = Var(host, "A:PRESSURE ALTITUDE, feet");
    EXPECT_LT(pressureAltitude, 10000.0);
    EXPECT_NEAR(Var(host, "A:INDICATED ALTITUDE:2, feet"), pressureAltitude, 1e-9);
    // The front altimeter set to 30.92 inHg through its data definition reads higher.
    ClientWrite(host, "KOHLSMAN SETTING MB:2", "inHg", 30.92);
    host.Frame();
    EXPECT_NEAR(Var(host, "A:KOHLSMAN SETTING HG:2, inHg"), 30.92, 1e-12);
    const double setting = 30.92 * 3386.388640341;
    const double p = Var(host, "A:AMBIENT PRESSURE, pascal");
    EXPECT_NEAR(Var(host, "A:INDICATED ALTITUDE:2, meters"), atmosphere::AltitudeForPressure(p, setting),
                1e-9);
    EXPECT_GT(Var(host, "A:INDICATED ALTITUDE:2, feet"),
              pressureAltitude + 800.0);  // about 850 ft per inHg up here
    EXPECT_NEAR(Var(host, "A:INDICATED ALTITUDE:3, feet"), pressureAltitude, 0.5);  // rear: unchanged setting
}

TEST(Atmosphere, RelativeWindAndIncidenceWithWind) {
    TempDir dir;
    HostConfig c = test::AirborneConfig(dir.Path(), 5000.0);
    c.start.headingDeg = 0.0;
    c.environment.windDirectionDeg =
        270.0;  // from the west: the air moves east, across the aircraft to its right
    c.environment.windSpeedKt = 20.0;
    Host host(c);
    ASSERT_TRUE(host.Start(nullptr));
    ASSERT_TRUE(host.Set("A:VELOCITY BODY X, m/s", 0.0));
    ASSERT_TRUE(host.Set("A:VELOCITY BODY Y, m/s", -5.0));
    ASSERT_TRUE(host.Set("A:VELOCITY BODY Z, m/s", 100.0));
    host.Frame();
    const double wind = 20.0 * 1852.0 / 3600.0;
    EXPECT_NEAR(Var(host, "A:RELATIVE WIND VELOCITY BODY X, m/s"), -wind, 1e-9);
    EXPECT_NEAR(Var(host, "A:RELATIVE WIND VELOCITY BODY Y, m/s"), -5.0, 1e-9);
    EXPECT_NEAR(Var(host, "A:RELATIVE WIND VELOCITY BODY Z, m/s"), 100.0, 1e-9);
    EXPECT_NEAR(Var(host, "A:AIRCRAFT WIND X, m/s"), -wind, 1e-9);
    EXPECT_NEAR(Var(host, "A:AIRCRAFT WIND Y, m/s"), 0.0, 1e-9);
    EXPECT_NEAR(Var(host, "A:AIRCRAFT WIND Z, m/s"), 0.0, 1e-9);
    EXPECT_NEAR(Var(host, "A:INCIDENCE ALPHA, radians"), std::atan2(5.0, 100.0), 1e-12);
    EXPECT_NEAR(Var(host, "A:INCIDENCE BETA, radians"), std::atan2(-wind, std::hypot(5.0, 100.0)), 1e-12);
    EXPECT_NEAR(Var(host, "A:AIRSPEED TRUE, m/s"), std::sqrt(wind * wind + 25.0 + 10000.0), 1e-9);
    // Standing still in the wind: the air data are the wind's, the dynamic pressure is never negative.
    for (const char* axis : {"X", "Y", "Z"})
        ASSERT_TRUE(host.Set(std::string("A:VELOCITY BODY ") + axis + ", m/s", 0.0));
    host.Frame();
    EXPECT_NEAR(Var(host, "A:AIRSPEED TRUE, m/s"), wind, 1e-9);
    EXPECT_GT(Var(host, "A:DYNAMIC PRESSURE, pascal"), 0.0);
}

}  // namespace
}  // namespace simhost
