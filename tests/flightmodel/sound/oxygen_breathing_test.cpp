// The pilot's breathing through the oxygen mask: normal, under load and
// straining, with their crossfades.
#include <string>
#include <vector>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/sound/sound_records.h"
#include "tests/flightmodel/sound/sound_fixture.h"

namespace {

constexpr int kOxygenSwitch = 23;  // L:OXY_ON

class OxygenBreathingTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        Fake().lvarsByIndex[kOxygenSwitch] = 1.0;
        g_electrical.batteryOn = 1.0;
        g_flightControls.normalLoadFactor = 1.0;
    }
    static void Expect(std::vector<double> plays, std::vector<double> volumes, const std::string& at) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Play(34 + k), plays[k]) << at << ", channel " << 34 + k;
            EXPECT_NEAR(Volume(34 + k), volumes[k], 1e-9) << at << ", channel " << 34 + k;
        }
    }
};

// Louder with the airspeed (-1700 at rest to -1100 at 400 kt) and from 1.5 g
// up to 200 more at 3.5 g, either way up.
TEST_F(OxygenBreathingTest, NormalBreathingFollowsTheAirspeedAndTheLoad) {
    struct Case {
        double g, keas, attenuation, volume;
    };
    for (const Case& c :
         {Case{1.0, 0.0, 0.0, -1700.0}, Case{3.0, 400.0, 0.0, -950.0}, Case{3.0, 500.0, 0.5, -2950.0},
          Case{3.5, 200.0, 0.0, -1200.0}, Case{-2.0, 100.0, 0.0, -1500.0}, Case{1.5, 200.0, 0.0, -1400.0}}) {
        const std::string at = std::to_string(c.g) + " g, " + std::to_string(c.keas) + " kt";
        Attenuation(c.attenuation);
        g_flightControls.normalLoadFactor = c.g;
        g_airData.keasKt = c.keas;
        Frame();
        const double silent = -10000.0 - 4000.0 * c.attenuation;
        Expect({2.0, 3.0, 3.0}, {c.volume, silent, silent}, at);
    }
}

// With the oxygen or the battery off, or outside the cockpit view, every
// frame silences the three channels and resets the timers.
TEST_F(OxygenBreathingTest, WithoutOxygenOrBatteryOrOutsideTheBreathingIsSilent) {
    struct Case {
        const char* name;
        double oxygen, battery;
        bool inside;
    };
    for (const Case& c : {Case{"oxygen off", 0.0, 1.0, true}, Case{"battery off", 1.0, 0.0, true},
                          Case{"outside", 1.0, 1.0, false}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        Attenuation(0.5);
        g_flightControls.normalLoadFactor = 8.0;
        Frames(40);
        g_soundState.breathingCrossfadeS = 2.0;
        Fake().lvarsByIndex[kOxygenSwitch] = c.oxygen;
        g_electrical.batteryOn = c.battery;
        if (!c.inside) Outside(10.0);
        for (int frame = 0; frame < 2; ++frame) {
            Frame();
            Expect({3.0, 3.0, 3.0}, {-12000.0, -12000.0, -12000.0}, "frame " + std::to_string(frame));
        }
        EXPECT_EQ(g_soundState.timeAbove7gS, 0.0);
        EXPECT_EQ(g_soundState.breathingCrossfadeS, 0.0);
    }
}

// After 2 s above 4 g the normal breathing fades out and the loaded one in
// within half a second; below 4 g the timer runs back.
TEST_F(OxygenBreathingTest, UnderLoadTheBreathingCrossfades) {
    g_airData.keasKt = 200.0;  // k = -1400
    g_flightControls.normalLoadFactor = 4.5;
    Frames(32);  // 2.0 s
    Expect({2.0, 2.0, 3.0}, {-1200.0, -4000.0, -10000.0}, "2.0 s");
    Frames(4);
    Expect({2.0, 2.0, 3.0}, {-2600.0, -2350.0, -10000.0}, "2.25 s");
    Frames(4);
    Expect({2.0, 2.0, 3.0}, {-4000.0, -700.0, -10000.0}, "2.5 s");
    Frames(16);
    EXPECT_EQ(g_soundState.breathingCrossfadeS, 3.0);
    g_flightControls.normalLoadFactor = 3.8;
    Frames(8);
    Expect({2.0, 2.0, 3.0}, {-4000.0, -1190.0, -10000.0}, "back to 2.5 s at 3.8 g");
    Frames(16);
    Expect({2.0, 2.0, 3.0}, {-1200.0, -4000.0, -10000.0}, "back to 1.5 s at 3.8 g");
    g_flightControls.normalLoadFactor = 2.0;
    Frame();
    EXPECT_EQ(g_soundState.breathingCrossfadeS, 0.0);
}

// Pulling 8 g: the loaded breathing at full volume for 2 s, then within half
// a second the high-load breathing takes over.
TEST_F(OxygenBreathingTest, PullingEightGTheHighLoadBreathingTakesOver) {
    g_flightControls.normalLoadFactor = 8.0;
    g_soundState.breathingCrossfadeS = 2.5;
    Frame();
    Expect({3.0, 2.0, 2.0}, {-10000.0, 0.0, -10000.0}, "first frame");
    EXPECT_EQ(g_soundState.breathingCrossfadeS, 0.0);
    std::vector<std::string> order;
    for (const FakeExports::Call& w : Fake().Writes())
        if (w.what == "set L:XMLSND34_VOL" || w.what == "set L:XMLSND35_VOL" ||
            w.what == "set L:XMLSND36_VOL")
            order.push_back(w.what);
    EXPECT_EQ(order,
              (std::vector<std::string>{"set L:XMLSND36_VOL", "set L:XMLSND35_VOL", "set L:XMLSND34_VOL"}));
    Frames(31);  // 2.0 s
    Expect({3.0, 2.0, 2.0}, {-10000.0, 0.0, -10000.0}, "2.0 s");
    Frames(4);
    Expect({3.0, 2.0, 2.0}, {-10000.0, -5000.0, -5000.0}, "2.25 s");
    Frames(4);
    Expect({3.0, 2.0, 2.0}, {-10000.0, -10000.0, 0.0}, "2.5 s");
    g_flightControls.normalLoadFactor = 5.0;
    Frame();
    EXPECT_EQ(g_soundState.timeAbove7gS, 0.0);
}

}  // namespace
