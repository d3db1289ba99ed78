// The air-data computer in ZR5B_mod.so, fed by the host's atmosphere: the
// published airspeed and altitude, the altimeters' Kohlsman settings and the
// indexer lights, all through the fake systems module.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/flight_model_run.h"

namespace {

// Calibrated airspeed from the isentropic impact pressure, kt.
double IsentropicCasKt(double mach, double pressurePa) {
    const double impact = pressurePa * (std::pow(1.0 + 0.2 * mach * mach, 3.5) - 1.0);
    const double a0 = std::sqrt(288.15 * 401.87434);
    return a0 * std::sqrt(5.0 * (std::pow(impact / 101325.0 + 1.0, 2.0 / 7.0) - 1.0)) * 3.6 / 1.852;
}

TEST(AirDataModule, PublishesAirspeedAndAltitudeAndDrivesTheAltimetersAndIndexers) {
    FlightModelRun::Options options;  // airborne at 5000 ft, 300 kt
    // The battery alone powers the left essential DC bus without left AC: the indexers show all lights.
    options.initial = {{"A:KOHLSMAN SETTING MB:2, mbars", 1013.25},
                       {"A:KOHLSMAN SETTING MB:3, mbars", 1003.25},
                       {"L:MST_BATTERY", 1.0}};
    FlightModelRun run(options);
    ASSERT_EQ(run.DLLStart(), 0);
    auto* block = run.Block();
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 32; ++i) run.Frame();

    // Each seat's altimeter follows its own setting; 10 hPa less reads about 265 ft lower.
    const double front = run.Read("L:ALTITUDE");
    const double rear = run.Read("L:ALTITUDE_R");
    EXPECT_EQ(front, run.Read("A:INDICATED ALTITUDE:2, feet"));
    EXPECT_EQ(rear, run.Read("A:INDICATED ALTITUDE:3, feet"));
    EXPECT_NEAR(front - rear, 265.0, 10.0);

    // The block carries the static system's altitude and the calibrated airspeed.
    EXPECT_NEAR(block->altitudeFt, run.Read("A:INDICATED ALTITUDE, feet"), 20.0);
    const double mach = run.Read("A:AIRSPEED MACH, mach");
    EXPECT_NEAR(block->calibratedAirspeedKt, IsentropicCasKt(mach, run.Read("A:AMBIENT PRESSURE, pascal")), 0.01);
    EXPECT_GT(block->calibratedAirspeedKt, 250.0);
    EXPECT_EQ(run.Read("L:KCAS"), block->calibratedAirspeedKt);
    const double machNeedle = run.Read("L:MACH_NEEDLE");
    EXPECT_LT(machNeedle, mach);
    EXPECT_GT(machNeedle, mach - 0.01);

    for (const char* light : {"L:FAKE_LIGHT_17", "L:FAKE_LIGHT_18", "L:FAKE_LIGHT_19", "L:FAKE_LIGHT_37",
                              "L:FAKE_LIGHT_38", "L:FAKE_LIGHT_39"})
        EXPECT_EQ(run.Read(light), 1.0) << light;
}

}  // namespace
