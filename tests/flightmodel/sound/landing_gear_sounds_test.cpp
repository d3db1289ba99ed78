// The landing-gear sounds: touchdown, gear-collapse impact and scraping.
#include <string>
#include <vector>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/sound/sound_records.h"
#include "platform/crt.h"
#include "tests/flightmodel/sound/sound_fixture.h"

namespace {

// Drives whole sound frames through the fake host and checks the play and volume variables the
// step writes for touchdown (channels 9 to 11), leg collapse (12 and 13) and scraping (14 and 15).
// The helpers set wheel speeds in the fake host and leg state in the model record, and the next
// Frame() lets the step react. Since the step compares a frame with the one before, most tests run
// a quiet frame first and then change an input.
class LandingGearSoundTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // All legs start down, so nothing scrapes unless a test changes a leg.
        Legs(1.0, 1.0, 1.0);
    }
    static void WheelRpm(double nose, double left, double right) {
        Fake().simVars["A:CENTER WHEEL RPM, rpm"] = nose;
        Fake().simVars["A:LEFT WHEEL RPM, rpm"] = left;
        Fake().simVars["A:RIGHT WHEEL RPM, rpm"] = right;
    }
    static void Legs(double nose, double left, double right) {
        g_landingGear.nosePosition = nose;
        g_landingGear.leftPosition = left;
        g_landingGear.rightPosition = right;
    }
    static void Collapsed(double nose, double left, double right) {
        g_landingGear.noseGearCollapsed = nose;
        g_landingGear.leftGearCollapsed = left;
        g_landingGear.rightGearCollapsed = right;
    }
    // Sees the last frame only, because Frame() clears the recorded calls first. The result is in
    // channel order: left main 9, right main 10, nose 11.
    static std::vector<int> Touchdowns() {
        std::vector<int> out;
        for (int channel : {9, 10, 11})
            if (WrotePlay(channel)) out.push_back(channel);
        return out;
    }
};

// The main wheels sound when they spin up by more than 700 rpm in a frame
// while the aircraft sinks faster than 2 m/s; the nose wheel needs no sink.
TEST_F(LandingGearSoundTest, AWheelSoundsWhenItSpinsUpOnTouchdown) {
    struct Case {
        const char* name;
        double nose, left, right, sinkMps;
        std::vector<int> channels;
    };
    // Both limits are strict: in one frame 701 rpm sounds and 700 does not, and a sink of 2.01 m/s
    // is enough while 2.0 is not.
    for (const Case& c : {Case{"both mains", 0.0, 2000.0, 2000.0, 2.5, {9, 10}},
                          Case{"left main only", 0.0, 701.0, 700.0, 2.5, {9}},
                          Case{"right main only", 0.0, 0.0, 1500.0, 2.01, {10}},
                          Case{"mains, not sinking", 0.0, 2000.0, 2000.0, 2.0, {}},
                          Case{"nose, climbing", 800.0, 0.0, 0.0, -1.0, {11}},
                          Case{"all three", 2000.0, 2000.0, 2000.0, 3.0, {9, 10, 11}}}) {
        SCOPED_TRACE(c.name);
        // A full reset per case, since a wheel that has sounded stays latched and would be silent
        // in the next case.
        SetUp();
        Attenuation(0.5);
        // Positive means sinking, so the -1.0 of the nose case is a climb.
        g_airData.verticalRelWindMps = c.sinkMps;
        // This frame stores the wheel speeds at rest, from which the jump in the next frame is
        // measured.
        Frame();
        WheelRpm(c.nose, c.left, c.right);
        Frame();
        EXPECT_EQ(Touchdowns(), c.channels);
        for (int channel : c.channels) {
            EXPECT_EQ(Play(channel), 1.0) << channel;
            // Attenuation takes off 4000 times its value, here 2000. The mains start from 0 and
            // the nose wheel from -1500, hence -2000 and -3500.
            EXPECT_EQ(Volume(channel), channel == 11 ? -3500.0 : -2000.0) << channel;
        }
    }
}

// Once per touchdown: a bounce without lift-off is silent, a lift-off
// re-arms every wheel, and a failed tyre never sounds.
TEST_F(LandingGearSoundTest, EachWheelSoundsOncePerTouchdown) {
    g_airData.verticalRelWindMps = 3.0;
    g_simState.onGround = 1.0;
    WheelRpm(2000.0, 2000.0, 2000.0);
    Frame();
    EXPECT_EQ(Touchdowns(), (std::vector<int>{9, 10, 11}));
    WheelRpm(0.0, 0.0, 0.0);
    Frame();
    // The same jump from 0 to 2000 rpm as before, still on the ground, so only the latch can keep
    // it silent.
    WheelRpm(2000.0, 2000.0, 2000.0);
    Frame();
    EXPECT_EQ(Touchdowns(), std::vector<int>{});
    g_simState.onGround = 0.0;  // lift-off
    // The wheels must also stop in the airborne frame, or the next 2000 rpm would be no jump at
    // all.
    WheelRpm(0.0, 0.0, 0.0);
    Frame();
    g_landingGear.rightWheelOverheated = 1.0;
    g_simState.onGround = 1.0;
    WheelRpm(2000.0, 2000.0, 2000.0);
    Frame();
    EXPECT_EQ(Touchdowns(), (std::vector<int>{9, 11}));
    // The wheel that stayed silent is not latched either.
    EXPECT_EQ(g_soundState.touchdownLatch[2], 0.0);
}

// The silent frames of the silence rule update nothing: the jump is taken
// from the last frame that ran.
TEST_F(LandingGearSoundTest, TheSpinUpSpansSilentFrames) {
    g_airData.verticalRelWindMps = 3.0;
    Frame();
    g_simState.simOn = 0.0;
    // Had this silent frame stored its 400 rpm, the next jump would be only 400 and nothing would
    // sound. Measured from the first frame it is 800, above the limit of 700.
    WheelRpm(0.0, 400.0, 400.0);
    Frame();
    g_simState.simOn = 1.0;
    WheelRpm(0.0, 800.0, 800.0);
    Frame();
    EXPECT_EQ(Touchdowns(), (std::vector<int>{9, 10}));
}

// One of two variants at random per leg that collapses, the nose leg 10 dB
// quieter; legs collapsing together draw in the order left, right, nose.
TEST_F(LandingGearSoundTest, ACollapsingLegStartsAnImpact) {
    struct Case {
        const char* name;
        double nose, left, right;
        std::vector<double> volumes;  // in the order of the draws
    };
    for (const Case& c : {Case{"left", 0.0, 1.0, 0.0, {-2000.0}}, Case{"nose", 1.0, 0.0, 0.0, {-3000.0}},
                          Case{"all three", 1.0, 1.0, 1.0, {-2000.0, -2000.0, -3000.0}}}) {
        SCOPED_TRACE(c.name);
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SetUp();
            Attenuation(0.5);
            // A frame with no leg collapsed, so that the next one sees the change.
            Frame();
            crt::srand(seed);
            std::vector<double> drawn;
            // Predicts the step's choices from the same generator: one draw per collapsing leg,
            // even for channel 12 and odd for 13.
            for (std::size_t i = 0; i < c.volumes.size(); ++i)
                drawn.push_back(crt::rand() % 2 == 0 ? 12 : 13);
            // Seeding again makes the step repeat those draws. Another draw in the frame ahead of
            // the impacts would shift the sequence and break the match.
            crt::srand(seed);
            Collapsed(c.nose, c.left, c.right);
            Frame();
            std::vector<double> channels, volumes;
            // Walks the writes in order instead of asking for one variable, because two legs can
            // draw the same channel and each write has to be counted.
            for (const FakeExports::Call& w : Fake().Writes()) {
                if (w.what == "set L:XMLSND12" || w.what == "set L:XMLSND13") {
                    EXPECT_EQ(w.value, 1.0);
                    channels.push_back(w.what == "set L:XMLSND12" ? 12 : 13);
                }
                if (w.what == "set L:XMLSND12_VOL" || w.what == "set L:XMLSND13_VOL")
                    volumes.push_back(w.value);
            }
            EXPECT_EQ(channels, drawn) << seed;
            EXPECT_EQ(volumes, c.volumes) << seed;
            // The legs are still collapsed, but only the change starts an impact.
            Frame();
            EXPECT_FALSE(WrotePlay(12));
            EXPECT_FALSE(WrotePlay(13));
        }
    }
}

// Moving on the ground with a leg collapsed or not down: channel 14 by the
// speed inside, at -4000 outside; channel 15 joins it on a paved surface.
TEST_F(LandingGearSoundTest, ScrapingAlongTheGround) {
    struct Case {
        const char* name;
        double onGround, speedMps, noseLeg, unpaved;
        double nose, left, right;  // collapsed
        bool inside;
        double attenuation;
        // The markers cannot clash with real values: the plays expected here are 2 (sounding) or 3
        // (stopped), and the volumes are never above 0.
        double play14, play15, volume14, volume15;  // play 0: not written; volume 1: not written
    };
    // Inside, the volume rises linearly from -10000 at 0.5 m/s to 0 at 7 m/s, less the
    // attenuation. At 3.75 m/s that is 3.25 / 6.5, half way, so -5000; at -2.125 m/s the size of
    // the speed counts, giving a quarter of the way, -7500. Outside, channel 15 climbs only to
    // -1000: half way is -5500, and at 30 m/s with attenuation 0.5 it is -1000 - 2000 = -3000.
    for (const Case& c : {
             Case{"belly on grass, inside", 1.0, 3.75, 0.0, 1.0, 0.0, 0.0, 0.0, true, 0.0, 2.0, 0.0, -5000.0,
                  -5000.0},
             Case{"belly on grass, outside", 1.0, 3.75, 0.0, 1.0, 0.0, 0.0, 0.0, false, 0.0, 2.0, 0.0,
                  -4000.0, -5500.0},
             Case{"belly on grass, outside, fast", 1.0, 30.0, 0.0, 1.0, 0.0, 0.0, 0.0, false, 0.5, 2.0, 0.0,
                  -6000.0, -3000.0},
             Case{"nose collapsed on asphalt, inside", 1.0, 7.0, 1.0, 0.0, 1.0, 0.0, 0.0, true, 0.5, 2.0, 2.0,
                  -2000.0, -2000.0},
             Case{"left collapsed, backwards", 1.0, -2.125, 1.0, 0.0, 0.0, 1.0, 0.0, true, 0.0, 2.0, 2.0,
                  -7500.0, -7500.0},
             Case{"right collapsed", 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1.0, true, 0.0, 2.0, 2.0,
                  -9230.7692307692305, -9230.7692307692305},
             Case{"nose leg at 0.4", 1.0, 5.0, 0.4, 0.0, 0.0, 0.0, 0.0, true, 0.0, 3.0, 3.0, 1.0, 1.0},
             Case{"at 0.5 m/s", 1.0, 0.5, 0.0, 0.0, 1.0, 1.0, 1.0, true, 0.0, 3.0, 3.0, 1.0, 1.0},
             Case{"in the air", 0.0, 50.0, 0.0, 0.0, 0.0, 0.0, 0.0, true, 0.0, 3.0, 3.0, 1.0, 1.0},
         }) {
        SCOPED_TRACE(c.name);
        // There is no reset between these cases, so each one sets every input that the table
        // varies.
        InsideOrOutside(c.inside, 10.0);
        Attenuation(c.attenuation);
        g_simState.onGround = c.onGround;
        g_airData.groundSpeedMps = c.speedMps;
        Legs(c.noseLeg, 1.0, 1.0);
        g_landingGear.unpavedSurface = c.unpaved;
        Collapsed(c.nose, c.left, c.right);
        Frame();
        EXPECT_EQ(Play(14), c.play14);
        // On an unpaved surface the play variable of channel 15 is left alone, neither started nor
        // stopped, yet its volume is still written and checked below.
        if (c.play15 != 0.0)
            EXPECT_EQ(Play(15), c.play15);
        else
            EXPECT_FALSE(WrotePlay(15));
        if (c.volume14 != 1.0) {
            EXPECT_NEAR(Volume(14), c.volume14, 1e-9);
            EXPECT_NEAR(Volume(15), c.volume15, 1e-9);
        } else {
            // When scraping stops, both channels get play 3 and keep their last volume.
            EXPECT_FALSE(WroteVolume(14));
            EXPECT_FALSE(WroteVolume(15));
        }
    }
}

}  // namespace
