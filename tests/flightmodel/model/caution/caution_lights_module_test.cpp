// The caution panel of the real ZR5B_mod with the real systems module in the
// host (its probe build, which reads out the light table): the FUEL LOW
// lights come on from the real tanks, fuel system and buses, the master
// caution with them, the reset button clears it, and the dim rule of the
// caution brightness takes the instrument-lights knob and the warning-light
// dim switch of the cockpit. The canopy lights follow the caution
// brightness; the cockpit's own canopy rule takes them over whenever its
// buses (1 and 3) deliver, so the flight model's values show on the battery
// alone with the left essential DC bus failed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/addon_host.h"
#include "tests/support/systems_probe/probe_light.h"

namespace {

constexpr int kFrontFuelLow = 8, kRearFuelLow = 28, kFrontMasterCaution = 10, kRearMasterCaution = 30;
constexpr int kFrontCanopy = 13, kRearCanopy = 33;
constexpr std::uint32_t kMasterCautionReset = 0x11082;
constexpr std::uint32_t kInstrumentLightsFrontUp = 0x11042, kWarnBrightFront = 0x11047;
constexpr std::uint32_t kBattery = 0x1109C;

class CautionLightsInTheHost : public testing::Test {
protected:
    void Start(simhost::HostConfig c) {
        c.loadConfigMenu = false;
        c.gaugeModules = {ZR_SYSTEMS_PROBE};
        host_ = std::make_unique<simhost::Host>(std::move(c));
        std::string error;
        ASSERT_TRUE(host_->Start(&error)) << error;
    }
    simhost::HostConfig Config() { return addon_test::AddonConfig(dir_.Path()); }
    void FramesUntil(double t) {
        while (host_->Time() < t) host_->Frame();
    }
    void Click(std::uint32_t event) {
        host_->Click(event, false);
        host_->Frame();
    }
    float Light(int light) { return systems_probe::ReadLight(host_->SimRoot(), light).value; }
    std::vector<float> Lights(std::initializer_list<int> lights) {
        std::vector<float> out;
        for (int light : lights) out.push_back(Light(light));
        return out;
    }
    double Read(const std::string& variable) {
        double v = 0.0;
        EXPECT_TRUE(host_->Read(variable, &v)) << variable;
        return v;
    }

    addon_test::TempDir dir_;
    std::unique_ptr<simhost::Host> host_;
};

// Ready to fly on the runway, both generators on line. A tank below 250 lb
// for more than 7.5 s lights FUEL LOW on both panels at full brightness
// (the right AC and left essential DC buses, the DC bus's brightness), and
// the master caution with it in the next frame; the reset button puts the
// master caution out, FUEL LOW stays. The instrument lights on and the
// front warning lights switched to dim bring the front panel to 0.6.
TEST_F(CautionLightsInTheHost, FuelLowAndTheMasterCaution) {
    Start(Config());
    ASSERT_TRUE(host_->ModuleLoaded("ZR5B_mod"));
    FramesUntil(10.0);  // past the start window of the master caution
    ASSERT_EQ(Read("B:busPower[1]"), 1.0);
    ASSERT_EQ(Read("B:busPower[3]"), 1.0);
    EXPECT_EQ(Lights({kFrontFuelLow, kRearFuelLow, kFrontMasterCaution, kRearMasterCaution}),
              std::vector<float>(4, 0.0f));

    ASSERT_TRUE(host_->Set("A:FUEL TANK LEFT AUX QUANTITY, gallons", 30.0));  // 201 lb
    FramesUntil(17.5);
    EXPECT_LT(Read("L:L_FUEL_QTY"), 250.0);
    EXPECT_EQ(Light(kFrontFuelLow), 0.0f);
    host_->Frame();  // the timer beyond 7.5 s
    EXPECT_EQ(Lights({kFrontFuelLow, kRearFuelLow}), std::vector<float>(2, 1.0f));
    EXPECT_EQ(Lights({kFrontMasterCaution, kRearMasterCaution}), std::vector<float>(2, 0.0f));
    host_->Frame();
    EXPECT_EQ(Lights({kFrontMasterCaution, kRearMasterCaution}), std::vector<float>(2, 1.0f));
    EXPECT_EQ(Read("L:CAUTION_M"), 1.0);

    FramesUntil(20.0);
    EXPECT_EQ(Light(kFrontMasterCaution), 1.0f);  // latched
    Click(kMasterCautionReset);
    host_->Frame();
    EXPECT_EQ(Lights({kFrontMasterCaution, kRearMasterCaution}), std::vector<float>(2, 0.0f));
    EXPECT_EQ(Read("L:CAUTION_M"), 0.0);
    EXPECT_EQ(Lights({kFrontFuelLow, kRearFuelLow}), std::vector<float>(2, 1.0f));

    Click(kInstrumentLightsFrontUp);
    Click(kWarnBrightFront);
    host_->Frame();
    EXPECT_EQ(Read("L:WARN_BRT"), 1.0);
    EXPECT_EQ(Light(kFrontFuelLow), 0.6f);
    EXPECT_EQ(Light(kRearFuelLow), 1.0f);
    // The cockpit's dim halves what the panel shows.
    EXPECT_EQ(systems_probe::ReadLight(host_->SimRoot(), kFrontFuelLow).brightness, 0.3f);
}

// On the battery alone (cold and dark, the battery switched on) with the
// left essential DC bus failed (an electrical failure scheduled through the
// settings variables, at a calendar time whose draw picks that bus), the
// canopy lights are the flight model's: each seat's lit at its caution
// brightness, the DC bus's, while its canopy is open.
TEST_F(CautionLightsInTheHost, TheCanopyLightsShowTheCautionBrightness) {
    simhost::HostConfig c = Config();
    c.start.readyToFly = false;
    c.calendarTime = 1780315201;
    c.initial = {
        {"L:REALISM", 0.1}, {"L:ELEC_DMG_OPT", 1.0}, {"L:ELEC_DMG_TIME", 0.05}, {"L:ELEC_DMG_LVL", 1.0}};
    Start(std::move(c));
    FramesUntil(1.0);
    Click(kBattery);
    FramesUntil(12.0);
    ASSERT_EQ(Read("B:failureState[10]"), 1.0);
    ASSERT_EQ(Read("B:busPower[2]"), 1.0);
    ASSERT_EQ(Read("B:busPower[1]"), 0.0);
    ASSERT_EQ(Read("B:busPower[3]"), 0.0);  // the draw picked the left essential DC bus
    ASSERT_EQ(Read("B:busPower[4]"), 1.0);
    EXPECT_EQ(Lights({kFrontCanopy, kRearCanopy}), std::vector<float>(2, 0.0f));

    ASSERT_TRUE(host_->Pin("A:EXIT OPEN:0, percent", 100.0));  // the front canopy
    host_->Frame();
    EXPECT_EQ(Lights({kFrontCanopy, kRearCanopy}), (std::vector<float>{1.0f, 0.0f}));
    ASSERT_TRUE(host_->Pin("A:EXIT OPEN:0, percent", 0.0));
    host_->Frame();
    EXPECT_EQ(Lights({kFrontCanopy, kRearCanopy}), std::vector<float>(2, 0.0f));
    ASSERT_TRUE(host_->Pin("A:EXIT OPEN:1, percent", 40.0));
    host_->Frame();
    EXPECT_EQ(Lights({kFrontCanopy, kRearCanopy}), (std::vector<float>{0.0f, 1.0f}));
}

}  // namespace
