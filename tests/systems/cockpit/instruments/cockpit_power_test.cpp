// The power feed for real in the host: the cockpit lighting levels that the
// 3-D cockpit reads and the canopy lights follow the knobs and the canopy
// once the buses deliver, with the defaults of an absent ZR5B_mod, or with
// the real ZR5B_mod's electrical system from a cold start (battery, then
// the ground cart). The canopy lights are read from the systems module's
// light table through the probe build of the module.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/systems_probe/probe_light.h"
#include "tests/systems/core/systems_host.h"

namespace {

constexpr int kFrontCanopyLight = 13;
constexpr int kRearCanopyLight = 33;

// Knob clicks: console, instrument and flood, front then rear, each +5.
constexpr std::uint32_t kKnobsUp[] = {0x11046, 0x11042, 0x11044, 0x110D6, 0x110D2, 0x110D4};
const char* const kLevels[] = {"ZR5FRONTCONS", "ZR5FRONTINST", "ZR5FRONTFLOOD",
                               "ZR5REARCONS",  "ZR5REARINST",  "ZR5REARFLOOD"};

class CockpitPower : public testing::Test {
protected:
    void Start(bool withFlightModel, bool readyToFly) {
        simhost::HostConfig c = addon_test::AddonConfig(dir_.Path());
        c.loadConfigMenu = false;
        c.gaugeModules = {ZR_SYSTEMS_PROBE};
        c.withhold.flightModel = !withFlightModel;
        c.start.readyToFly = readyToFly;
        host_ = std::make_unique<simhost::Host>(std::move(c));
        std::string error;
        ASSERT_TRUE(host_->Start(&error)) << error;
        Frames(4);
        // Knobs at 5, 10, 15 (front) and 20, 25, 30 (rear) percent.
        for (int k = 0; k < 6; ++k)
            for (int i = 0; i <= k; ++i) Click(kKnobsUp[k]);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host_->Frame();
    }
    void Click(std::uint32_t event) {
        host_->Click(event, false);
        host_->Frame();
    }
    double L(const std::string& name) {
        double v = 0.0;
        EXPECT_TRUE(host_->Read("L:" + name, &v)) << name;
        return v;
    }
    std::vector<double> Levels() {
        std::vector<double> out;
        for (const char* name : kLevels) out.push_back(L(name));
        return out;
    }
    // Value and brightness of both canopy lights.
    std::vector<float> CanopyLights() {
        const auto front = systems_probe::ReadLight(host_->SimRoot(), kFrontCanopyLight);
        const auto rear = systems_probe::ReadLight(host_->SimRoot(), kRearCanopyLight);
        return {front.value, front.brightness, rear.value, rear.brightness};
    }
    void Canopy(double percent) {
        ASSERT_TRUE(host_->Pin("A:EXIT OPEN:0, percent", percent));
        Frames(2);
    }

    addon_test::TempDir dir_;
    std::unique_ptr<simhost::Host> host_;
};

const std::vector<double> kKnobLevels = {5.0, 10.0, 15.0, 20.0, 25.0, 30.0};
const std::vector<double> kDark(6, 0.0);
// Value and brightness of the front and the rear light.
const std::vector<float> kCanopyLit = {1.0f, 1.0f, 1.0f, 1.0f};
const std::vector<float> kCanopyOut = {0.0f, 0.0f, 0.0f, 0.0f};

TEST_F(CockpitPower, WithoutTheFlightModelTheDefaultsLightTheCockpit) {
    Start(false, true);
    ASSERT_FALSE(host_->ModuleLoaded("ZR5B_mod"));
    EXPECT_EQ(Levels(), kKnobLevels);
    EXPECT_EQ(CanopyLights(), kCanopyOut);
    Canopy(100.0);
    EXPECT_EQ(CanopyLights(), kCanopyLit);
    Canopy(0.0);
    EXPECT_EQ(CanopyLights(), kCanopyOut);
    EXPECT_EQ(L("ALT_STBY"), 0.0);  // bus 3 has its 28 V
}

// Cold and dark: nothing lights until the battery powers the DC buses, which
// feed the canopy lights; the console, instrument and flood lighting waits
// for AC power from the ground cart.
TEST_F(CockpitPower, WithTheFlightModelTheLightingWaitsForItsBuses) {
    Start(true, false);
    ASSERT_TRUE(host_->ModuleLoaded("ZR5B_mod"));
    EXPECT_EQ(Levels(), kDark);
    EXPECT_EQ(L("ALT_STBY"), 1.0);
    Canopy(100.0);
    EXPECT_EQ(CanopyLights(), kCanopyOut);  // unpowered: unchanged

    Click(0x1109C);  // battery
    Frames(3);
    double bus[5] = {};
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(host_->Read("B:busPower[" + std::to_string(i) + "]", &bus[i]));
    EXPECT_EQ(bus[0], 0.0);
    EXPECT_EQ(bus[1], 0.0);
    EXPECT_EQ(bus[3], 1.0);
    EXPECT_EQ(CanopyLights(), kCanopyLit);
    EXPECT_EQ(Levels(), kDark);

    std::string failure;
    ASSERT_TRUE(host_->SetupPanelMouse({simhost::PanelMouseInput::Kind::Click, 140, 423}, &failure))
        << failure;  // the ground cart "Huffer" on the set-up panel
    Frames(3);
    EXPECT_EQ(Levels(), kKnobLevels);
    Canopy(0.0);
    EXPECT_EQ(CanopyLights(), kCanopyOut);
}

}  // namespace
