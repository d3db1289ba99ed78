// The exterior lights for real in the host: the cockpit's switches, the
// power they hang on (buses 0 and 3 of the stub flight model's data block,
// a cold start so that the power feed takes them from there) and the
// simulator's lights, which the module keeps in line by key events.
#include <gtest/gtest.h>

#include <string>

#include "tests/systems/core/systems_host.h"

namespace {

constexpr std::uint32_t kFormationSwitch = 0x11049;
constexpr std::uint32_t kBeaconSwitch = 0x1104A;
constexpr std::uint32_t kPositionUp = 0x1104B;
constexpr std::uint32_t kPositionDown = 0x1104C;
constexpr std::uint32_t kLandingTaxiSwitch = 0x11056;

constexpr std::int64_t kToggleTaxi = 66240;
constexpr std::int64_t kLandingOn = 66059;
constexpr std::int64_t kLandingOff = 66060;
constexpr std::int64_t kToggleRecognition = 66377;
constexpr std::int64_t kToggleNav = 66379;
constexpr std::int64_t kToggleBeacon = 66239;
constexpr std::int64_t kToggleLogo = 66376;

class ExteriorLights : public systems_test::SystemsTest {
protected:
    void SetUp() override {
        simhost::HostConfig c = systems_test::StubConfig(dir_.Path());
        c.start.readyToFly = false;
        Start(c);
        Power(115.0, 28.0);
    }
    void Power(double bus0, double bus3) {
        ASSERT_TRUE(host().Set("B:busPower[0]", bus0));
        ASSERT_TRUE(host().Set("B:busPower[3]", bus3));
        host().Frame();
    }
    void Click(std::uint32_t event) {
        host().Click(event, false);
        host().Frame();
    }
    bool On(const std::string& light) {
        double v = 0.0;
        EXPECT_TRUE(host().Read("A:LIGHT " + light + ", bool", &v)) << light;
        return v != 0.0;
    }
    // The lights as the simulator shows them: taxi, landing, recognition, nav, beacon, logo.
    std::vector<bool> Lights() {
        return {On("TAXI"), On("LANDING"), On("RECOGNITION"), On("NAV"), On("BEACON"), On("LOGO")};
    }
    std::size_t Sent(std::int64_t id) { return systems_test::KeyEventValues(host(), id).size(); }
    int Plays(std::int64_t slot) {
        int n = 0;
        for (const simhost::Event* e : host().Events().OfKind("sound"))
            if (std::get<std::string>(*e->Field("action")) == "play" && e->Field("slot") != nullptr &&
                std::get<std::int64_t>(*e->Field("slot")) == slot)
                ++n;
        return n;
    }
};

TEST_F(ExteriorLights, ThePositionSwitchSelectsRecognitionOrNavigationLights) {
    const struct {
        std::uint32_t click;
        double position;
        bool recognition, nav;
    } steps[] = {
        {kPositionDown, -1.0, true, false}, {kPositionDown, -1.0, true, false},
        {kPositionUp, 0.0, false, false},   {kPositionUp, 1.0, false, true},
        {kPositionUp, 1.0, false, true},
    };
    for (const auto& s : steps) {
        Click(s.click);
        EXPECT_EQ(L("POS_LTS"), s.position);
        EXPECT_EQ(On("RECOGNITION"), s.recognition) << s.position;
        EXPECT_EQ(On("NAV"), s.nav) << s.position;
    }
    EXPECT_EQ(Sent(kToggleRecognition), 2u);
    EXPECT_EQ(Sent(kToggleNav), 1u);
    EXPECT_EQ(Plays(38), 3);  // a switch held at its stop does not click
}

TEST_F(ExteriorLights, TheLandingTaxiSwitchLightsTheTaxiLightOnTheGroundAndBothInTheAir) {
    Click(kLandingTaxiSwitch);
    EXPECT_EQ(L("LANDTAXI_LT"), 1.0);
    EXPECT_EQ(Lights(), (std::vector<bool>{true, false, false, false, false, false}));
    ASSERT_TRUE(host().Pin("A:SIM ON GROUND, bool", 0.0));
    host().Frame();
    host().Frame();
    EXPECT_EQ(Lights(), (std::vector<bool>{true, true, false, false, false, false}));
    Click(kLandingTaxiSwitch);
    EXPECT_EQ(Lights(), std::vector<bool>(6, false));
    EXPECT_EQ(Sent(kToggleTaxi), 2u);
    EXPECT_EQ(Sent(kLandingOn), 1u);
    EXPECT_EQ(Sent(kLandingOff), 1u);
    EXPECT_EQ(Plays(48), 2);
}

// Without bus 0 every light it feeds goes out although the switches stay
// on; the formation (logo) lights hang on bus 3 alone.
TEST_F(ExteriorLights, LosingBusZeroPutsItsLightsOutAndTheLogoLightsFollowBusThree) {
    ASSERT_TRUE(host().Pin("A:SIM ON GROUND, bool", 0.0));
    for (std::uint32_t click : {kPositionDown, kBeaconSwitch, kLandingTaxiSwitch, kFormationSwitch})
        Click(click);
    host().Frame();
    EXPECT_EQ(Lights(), (std::vector<bool>{true, true, true, false, true, true}));
    Power(0.0, 28.0);
    EXPECT_EQ(Lights(), (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(L("LANDTAXI_LT"), 1.0);
    Power(0.0, 0.0);
    EXPECT_EQ(Lights(), std::vector<bool>(6, false));
    Power(115.0, 28.0);
    EXPECT_EQ(Lights(), (std::vector<bool>{true, true, true, false, true, true}));
    EXPECT_EQ(Sent(kToggleLogo), 3u);
    EXPECT_EQ(Sent(kToggleBeacon), 3u);
}

TEST_F(ExteriorLights, TheSimulatorsOwnSwitchingIsUndoneWithinAFrame) {
    for (std::int64_t event : {kToggleBeacon, kToggleNav, kLandingOn})
        host().KeyEvent(static_cast<std::uint32_t>(event), 0);
    EXPECT_EQ(Lights(), (std::vector<bool>{false, true, false, true, true, false}));
    host().Frame();
    EXPECT_EQ(Lights(), std::vector<bool>(6, false));
    host().Frame();
    EXPECT_EQ(Sent(kToggleBeacon), 2u);  // the simulator's, and the module's one answer
    EXPECT_EQ(Sent(kLandingOff), 1u);
}

}  // namespace
