/*
 * Feeds indicated angles to the indexer routine and checks the brightness it writes to the three
 * lights of each seat. A test prepares gear, flaps, warning-test switches or bus power in the
 * global records, then makes one call and compares the complete list of writes, so the order and
 * the light numbers are checked along with the values. The angle chooses the lit band, gear and
 * flaps can add the low-AoA light, and the warning test and the buses decide what is finally
 * shown.
 */
#include "flightmodel/model/airdata/aoa_indexer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/gear/gear_records.h"
#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/fake_exports.h"

namespace {

using Lights = std::vector<std::pair<std::string, double>>;

class AoaIndexerTest : public testing::Test {
protected:
    void SetUp() override {
        ResetModel();
        InstallFakeExports();
        // These three buses give the normal picture: lit lights show 1 and unlit ones 0.
        for (int b : {0, 3, 4}) g_prxData.busPower[b] = 1.0;
    }
    void TearDown() override { ResetModel(); }
    // The earlier calls are dropped first, so the result holds the six writes of this call alone.
    static Lights Set(double x) {
        Fake().calls.clear();
        SetAoaIndexers(x);
        Lights out;
        for (const FakeExports::Call& c : Fake().Writes()) out.emplace_back(c.what, c.value);
        return out;
    }
    // Both seats showing high-AoA, on-speed and low-AoA as given.
    static Lights Both(double high, double onSpeed, double low) { return Seats({high, onSpeed, low}, {high, onSpeed, low}); }
    static Lights Seats(std::vector<double> front, std::vector<double> rear) {
        return {{"set light 17", front[0]}, {"set light 18", front[1]}, {"set light 19", front[2]},
                {"set light 37", rear[0]},  {"set light 38", rear[1]},  {"set light 39", rear[2]}};
    }
};

// The light fields hold the expected brightness, which is the same in both seats.
struct Band {
    double x;
    bool gearDown;
    double high, onSpeed, low;
};

void PrintTo(const Band& b, std::ostream* os) { *os << "x " << b.x << (b.gearDown ? " gear down" : " gear up"); }

class AoaIndexerBands : public AoaIndexerTest, public testing::WithParamInterface<Band> {};

TEST_P(AoaIndexerBands, LightTheBandOfTheIndicatedAngle) {
    const Band& b = GetParam();
    g_landingGear.gearHandle = b.gearDown ? 1.0 : 0.0;
    EXPECT_EQ(Set(b.x), Both(b.high, b.onSpeed, b.low));
}

// The bands overlap, so two lights can be on together: 0.55 with the gear down shows on-speed and
// low, 0.65 high and on-speed. With the gear up, 0.3 and 0.45 stay dark, because the low light
// needs the gear or the flaps.
INSTANTIATE_TEST_SUITE_P(Cases, AoaIndexerBands,
                         testing::Values(Band{0.3, false, 0, 0, 0}, Band{0.3, true, 0, 0, 1},
                                         Band{0.45, false, 0, 0, 0}, Band{0.45, true, 0, 0, 1},
                                         Band{0.5, false, 0, 1, 0}, Band{0.55, true, 0, 1, 1},
                                         Band{0.6, true, 0, 1, 0}, Band{0.65, true, 1, 1, 0},
                                         Band{0.7, false, 1, 1, 0}, Band{0.75, true, 1, 0, 0},
                                         Band{1.2, false, 1, 0, 0}),
                         [](const testing::TestParamInfo<Band>& info) { return "case" + std::to_string(info.index); });

TEST_F(AoaIndexerTest, FlapsOutAlsoShowTheLowAoaLight) {
    g_flightControls.leftFlapDeg = 2.0;  // the larger flap counts
    EXPECT_EQ(Set(0.5), Both(0, 1, 1));
    // The left flap goes back to zero so that the right one alone has to bring the light on.
    g_flightControls.leftFlapDeg = 0.0;
    g_flightControls.rightFlapDeg = 30.0;
    EXPECT_EQ(Set(0.5), Both(0, 1, 1));
    g_flightControls.rightFlapDeg = 1.0;  // not beyond 1 degree
    EXPECT_EQ(Set(0.5), Both(0, 1, 0));
}

TEST_F(AoaIndexerTest, EachSeatsWarningTestLightsItsOwnIndexer) {
    g_simState.warnTestFront = 1.0;
    EXPECT_EQ(Set(0.7), Seats({1, 1, 1}, {1, 1, 0}));
    g_simState.warnTestFront = 0.0;
    g_simState.warnTestRear = 0.4;
    g_prxData.busPower[3] = 0.5;  // Clamp(0.5 - 1 + 0.4, 0, 1)
    // The sum is -0.1 and is held at 0, so the rear test darkens even the lights its band would
    // show. The front seat keeps its full brightness at the same bus power.
    EXPECT_EQ(Set(0.7), Seats({1, 1, 0}, {0, 0, 0}));
    g_prxData.busPower[3] = 1.0;
    // At full power 1 - 1 + 0.4 leaves 0.4 on all three rear lights, the lit ones included. The
    // expected values are floats because the brightness has single precision.
    EXPECT_EQ(Set(0.7), Seats({1, 1, 0}, {0.4f, 0.4f, 0.4f}));
}

TEST_F(AoaIndexerTest, PowerDecidesWhatAnUnlitLightShows) {
    g_prxData.busPower[3] = 0.0;  // no left essential DC: dark
    EXPECT_EQ(Set(0.7), Both(0, 0, 0));
    g_prxData.busPower[3] = 1.0;
    g_prxData.busPower[0] = 0.0;  // no left AC: the unlit lights show too
    EXPECT_EQ(Set(0.7), Both(1, 1, 1));
    g_prxData.busPower[0] = 1.0;
    g_prxData.busPower[4] = 0.25;
    // At 0.3 with the gear up no band is lit, and each light shows the missing part of the power,
    // 1 - 0.25.
    EXPECT_EQ(Set(0.3), Both(0.75, 0.75, 0.75));
}

}  // namespace
