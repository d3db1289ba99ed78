#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/sound/sound_records.h"
#include "flightmodel/sound/sound_steps.h"
#include "interface/mod_exports.h"
#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/fake_exports.h"

namespace {

class SoundEventFrameTest : public testing::Test {
protected:
    void SetUp() override {
        ResetModel();
        InstallFakeExports();
        g_simState.simOn = 1.0;
    }
    void TearDown() override { ResetModel(); }

    static void ExpectSilenceOnly(const std::vector<FakeExports::Call>& writes) {
        ASSERT_EQ(writes.size(), 41u);
        for (std::size_t i = 0; i < writes.size(); ++i) {
            EXPECT_EQ(writes[i].what, "set L:XMLSND" + std::to_string(i + 1) + "_VOL");
            EXPECT_EQ(writes[i].value, -10000.0);
        }
    }
};

TEST_F(SoundEventFrameTest, ReadsTheCameraThenTheCanopiesAndKeepsTheCanopiesForTheAdvisories) {
    Fake().simVars["A:EXIT OPEN:0, percent"] = 40.0;
    Fake().simVars["A:EXIT OPEN:1, percent"] = 100.0;
    SoundEventFrame();
    EXPECT_EQ(Fake().Reads(),
              (std::vector<std::string>{"L:CAMERA OFFSET BODY Z, meters", "L:CAMERA OFFSET BODY X, meters",
                                        "L:CAMERA OFFSET BODY Y, meters", "L:VC_ON, bool",
                                        "L:CAMERA LOOK BODY AZ, degrees", "A:EXIT OPEN:0, percent",
                                        "A:EXIT OPEN:1, percent"}));
    EXPECT_EQ(g_soundState.canopyOpenFront, 40.0);
    EXPECT_EQ(g_soundState.canopyOpenRear, 100.0);
}

// The silence rule: while the simulation is off (the first frame of a
// flight) or the ambient volume is at zero, every volume is silenced in
// ascending order and nothing else is written; the stall-sound latches are
// cleared only at no attenuation, which a non-finite one counts as.
TEST_F(SoundEventFrameTest, TheSilenceRule) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double simOn, attenuation;
        bool silent, latchesCleared;
    };
    for (const Case& c :
         {Case{"first frame", 0.0, 0.0, true, true}, Case{"first frame, attenuated", 0.0, 0.5, true, false},
          Case{"no ambient volume", 1.0, 1.0, true, false},
          Case{"first frame, attenuation not a number", 0.0, nan, true, true},
          Case{"running, attenuation not a number", 1.0, nan, false, false},
          Case{"running, attenuated", 1.0, 0.5, false, false},
          Case{"running, nearly silent", 1.0, 0.999, false, false}}) {
        SCOPED_TRACE(c.name);
        Fake().calls.clear();
        g_simState.simOn = c.simOn;
        g_prxData.soundAttenuation = c.attenuation;
        g_soundState.stallSoundLatch[0] = 1.0;
        g_soundState.stallSoundLatch[1] = 1.0;
        SoundEventFrame();
        if (c.silent)
            ExpectSilenceOnly(Fake().Writes());
        else
            EXPECT_TRUE(Fake().Writes().empty());
        const double latch = c.latchesCleared ? 0.0 : 1.0;
        EXPECT_EQ(g_soundState.stallSoundLatch[0], latch);
        EXPECT_EQ(g_soundState.stallSoundLatch[1], latch);
    }
}

// Nothing restores the volumes after a pause: channels 1, 2, 4, 32 and 33
// have no law, so they stay as the pause left them.
TEST_F(SoundEventFrameTest, AfterAPauseTheChannelsWithoutALawStaySilent) {
    SoundEventFrame();
    ASSERT_EQ(PauseCallback(true), 0);
    ExpectSilenceOnly(Fake().Writes());
    Fake().calls.clear();
    ASSERT_EQ(PauseCallback(false), 0);
    for (int frame = 0; frame < 3; ++frame) SoundEventFrame();
    for (const FakeExports::Call& w : Fake().Writes())
        for (int channel : {1, 2, 4, 32, 33})
            EXPECT_NE(w.what.rfind("set L:XMLSND" + std::to_string(channel) + "_", 0), 0u) << w.what;
}

}  // namespace
