#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "flightmodel/model/engines/engine_records.h"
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
    const std::vector<std::string> reads = Fake().Reads();
    ASSERT_GE(reads.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(reads.begin(), reads.begin() + 7),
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
// cleared only at no attenuation, which a non-finite one counts as. Both
// engines stall throughout, so a running frame keeps the latches.
TEST_F(SoundEventFrameTest, TheSilenceRule) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double simOn, attenuation;
        bool silent, latchesCleared;
    };
    g_engines[0].popStall = g_engines[1].popStall = 1.0;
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
            EXPECT_EQ(Fake().Writes().at(0).what, "set L:XMLSND5");
        const double latch = c.latchesCleared ? 0.0 : 1.0;
        EXPECT_EQ(g_soundState.stallSoundLatch[0], latch);
        EXPECT_EQ(g_soundState.stallSoundLatch[1], latch);
    }
}

// The groups in their order, in a frame with nothing to hear: the eye in
// the cockpit view, in the air, the engines stopped, the oxygen off. The
// angle-of-attack layers read their play variables back, then the
// touchdown reads the wheels.
TEST_F(SoundEventFrameTest, ARunningFrameRunsTheGroupsInTheirOrder) {
    Fake().namedReadBack = true;
    Fake().simVars["L:VC_ON, bool"] = 1.0;
    SoundEventFrame();
    std::vector<std::string> writes;
    for (const FakeExports::Call& w : Fake().Writes())
        writes.push_back(w.what.substr(std::string("set L:").size()));
    std::vector<std::string> expected = {
        "XMLSND5",      "XMLSND31",     "XMLSND19_PAN", "XMLSND20_PAN", "XMLSND40_PAN", "XMLSND41_PAN",
        "XMLSND19_VOL", "XMLSND20_VOL", "XMLSND40_VOL", "XMLSND41_VOL", "XMLSND8",      "XMLSND6",
        "XMLSND6_VOL",  "XMLSND37",     "XMLSND37_VOL", "XMLSND38",     "XMLSND38_VOL", "XMLSND7",
        "XMLSND3",      "XMLSND39",     "air_start",    "XMLSND18"};
    for (int channel = 21; channel <= 30; ++channel) expected.push_back("XMLSND" + std::to_string(channel));
    for (const char* w : {"XMLSND14", "XMLSND15", "thr1", "thr2", "XMLSND34", "XMLSND35", "XMLSND36",
                          "XMLSND34_VOL", "XMLSND35_VOL", "XMLSND36_VOL"})
        expected.push_back(w);
    EXPECT_EQ(writes, expected);
    const std::vector<std::string> reads = Fake().Reads();
    std::vector<std::string> later(reads.begin() + 7, reads.end());
    std::vector<std::string> expectedReads;
    for (int channel = 21; channel <= 30; ++channel)
        expectedReads.push_back("L:XMLSND" + std::to_string(channel) + ", enum");
    for (const char* wheel : {"CENTER", "LEFT", "RIGHT"})
        expectedReads.push_back(std::string("A:") + wheel + " WHEEL RPM, rpm");
    EXPECT_EQ(later, expectedReads);
}

// Nothing restores the volumes after a pause: channels 1, 2, 4, 32 and 33
// have no law and the touchdown and impact channels wait for their next
// event, while the shutdown channels have theirs back in the first frame.
TEST_F(SoundEventFrameTest, AfterAPauseOnlyTheChannelsWhoseLawsWriteAVolumeComeBack) {
    Fake().simVars["L:VC_ON, bool"] = 1.0;
    SoundEventFrame();
    Fake().calls.clear();
    ASSERT_EQ(PauseCallback(true), 0);
    ExpectSilenceOnly(Fake().Writes());
    Fake().calls.clear();
    ASSERT_EQ(PauseCallback(false), 0);
    EXPECT_TRUE(Fake().Writes().empty());
    for (int frame = 0; frame < 3; ++frame) {
        Fake().calls.clear();
        SoundEventFrame();
        for (const FakeExports::Call& w : Fake().Writes())
            for (int channel : {1, 2, 4, 9, 10, 11, 12, 13, 32, 33})
                EXPECT_NE(w.what.rfind("set L:XMLSND" + std::to_string(channel) + "_", 0), 0u) << w.what;
        EXPECT_EQ(Fake().Written("set L:XMLSND19_VOL"), -500.0);
        EXPECT_EQ(Fake().Written("set L:XMLSND20_VOL"), -500.0);
        EXPECT_EQ(Fake().Written("set L:XMLSND40_VOL"), -4000.0);
        EXPECT_EQ(Fake().Written("set L:XMLSND41_VOL"), -4000.0);
    }
}

}  // namespace
