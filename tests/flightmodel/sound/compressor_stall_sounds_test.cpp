// The compressor-stall bangs on channels 16 and 17, the six stall-variant
// variables and the variant changes handed to the engine model.
#include <string>
#include <vector>

#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/sound/sound_records.h"
#include "platform/crt.h"
#include "tests/flightmodel/sound/sound_fixture.h"

namespace {

class CompressorStallTest : public SoundTest {
protected:
    // The draws rand() % 3 that the generator gives after crt::srand(seed).
    static std::vector<int> Draws(unsigned seed, int n) {
        crt::srand(seed);
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(crt::rand() % 3);
        crt::srand(seed);
        return out;
    }
    // A seed whose first draw is the variant.
    static unsigned SeedFor(int variant) {
        for (unsigned seed = 1;; ++seed)
            if (Draws(seed, 1)[0] == variant) return seed;
    }
    static std::vector<double> StallVariables(const char* side) {
        std::vector<double> out;
        for (int v = 1; v <= 3; ++v) out.push_back(Written(std::string(side) + "_STALL" + std::to_string(v)));
        return out;
    }
    // The last frame's writes to channels 16 and 17 and the stall variables, in order.
    static std::vector<std::string> StallWrites() {
        std::vector<std::string> out;
        for (const FakeExports::Call& c : Fake().Writes())
            if (c.what.rfind("set L:XMLSND16", 0) == 0 || c.what.rfind("set L:XMLSND17", 0) == 0 ||
                c.what.find("_STALL") != std::string::npos)
                out.push_back(c.what);
        return out;
    }
};

// Variant 0 bangs on channel 16, variant 1 on 17, variant 2 only sets its
// variable; the three variables are written in order after the channel.
TEST_F(CompressorStallTest, EachBangDrawsOneOfThreeVariants) {
    struct Case {
        int variant;
        std::vector<double> variables;
    };
    for (const Case& c : {Case{0, {1.0, 0.0, 0.0}}, Case{1, {0.0, 1.0, 0.0}}, Case{2, {0.0, 0.0, 1.0}}}) {
        SCOPED_TRACE(c.variant);
        SetUp();
        crt::srand(SeedFor(c.variant));
        g_engines[0].popStall = 1.0;
        g_engineModel.soundPulse = 1.0;
        Frame();
        EXPECT_EQ(Volume(16), 0.0);
        EXPECT_EQ(Volume(17), 0.0);
        EXPECT_EQ(WrotePlay(16), c.variant == 0);
        EXPECT_EQ(WrotePlay(17), c.variant == 1);
        if (c.variant < 2) {
            EXPECT_EQ(Play(16 + c.variant), 2.0);
        }
        EXPECT_EQ(StallVariables("LEFT"), c.variables);
        const std::string bang = c.variant == 2 ? "" : "set L:XMLSND" + std::to_string(16 + c.variant);
        std::vector<std::string> expected = {"set L:XMLSND16_VOL", "set L:XMLSND17_VOL"};
        if (!bang.empty()) expected.push_back(bang);
        for (const char* v : {"set L:LEFT_STALL1", "set L:LEFT_STALL2", "set L:LEFT_STALL3"})
            expected.push_back(v);
        EXPECT_EQ(StallWrites(), expected);
        EXPECT_FALSE(Wrote("RIGHT_STALL1"));
        EXPECT_EQ(g_soundState.stallSoundLatch[0], 1.0);
        EXPECT_EQ(g_soundState.stallSoundLatch[1], 0.0);
    }
}

// Between the bangs of the rhythm only the volumes are written; the end of
// the stall stops both channels and clears the variables once.
TEST_F(CompressorStallTest, AStallHoldsItsVolumesAndItsEndStopsBothChannels) {
    Outside(20.0);
    Attenuation(0.5);
    g_engines[1].popStall = 1.0;
    Frame();
    EXPECT_EQ(Volume(16), -2050.0);
    EXPECT_EQ(Volume(17), -2050.0);
    EXPECT_FALSE(WrotePlay(16));
    EXPECT_FALSE(WrotePlay(17));
    EXPECT_FALSE(Wrote("RIGHT_STALL1"));
    g_engines[1].popStall = 0.0;
    Frame();
    EXPECT_EQ(Play(16), 3.0);
    EXPECT_EQ(Play(17), 3.0);
    EXPECT_EQ(StallVariables("RIGHT"), (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_FALSE(WroteVolume(16));
    EXPECT_EQ(g_soundState.stallSoundLatch[1], 0.0);
    Frame();
    EXPECT_FALSE(WrotePlay(16));
    EXPECT_FALSE(WrotePlay(17));
    EXPECT_FALSE(Wrote("RIGHT_STALL1"));
}

// Both engines stalled: the left engine draws first; the right stall ending
// while the left goes on stops both channels.
TEST_F(CompressorStallTest, BothEnginesShareTheChannels) {
    const unsigned seed = 7;
    const std::vector<int> draws = Draws(seed, 2);
    g_engines[0].popStall = g_engines[1].popStall = 1.0;
    g_engineModel.soundPulse = 1.0;
    Frame();
    EXPECT_EQ(StallVariables("LEFT")[draws[0]], 1.0);
    EXPECT_EQ(StallVariables("RIGHT")[draws[1]], 1.0);
    EXPECT_EQ(g_soundState.stallVariant[0], draws[0]);
    EXPECT_EQ(g_soundState.stallVariant[1], draws[1]);
    for (int r : {0, 1}) EXPECT_EQ(WrotePlay(16 + r), draws[0] == r || draws[1] == r) << r;
    g_engineModel.soundPulse = 0.0;
    g_engines[1].popStall = 0.0;
    Frame();
    EXPECT_EQ(Play(16), 3.0);
    EXPECT_EQ(Play(17), 3.0);
    EXPECT_EQ(Volume(16), 0.0);  // the left stall's, written before the right one ended
    EXPECT_EQ(StallVariables("RIGHT"), (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_FALSE(Wrote("LEFT_STALL1"));
    EXPECT_EQ(g_soundState.stallSoundLatch[0], 1.0);
}

// The change is the variant's jump since the last frame: 0 without a draw
// and 0 for a draw that repeats the last variant. The variant outlives the
// stall.
TEST_F(CompressorStallTest, TheVariantChangeTellsTheEngineOfANewBang) {
    const unsigned seed = 3;
    const std::vector<int> draws = Draws(seed, 12);
    g_engines[0].popStall = 1.0;
    double previous = 0.0;
    bool repeated = false, changed = false;
    for (int draw : draws) {
        g_engineModel.soundPulse = 1.0;
        Frame();
        EXPECT_EQ(g_soundFeedback.stallVariantChange[0], std::abs(draw - previous));
        EXPECT_EQ(g_soundFeedback.stallVariantChange[1], 0.0);
        repeated |= draw == previous;
        changed |= draw != previous;
        previous = draw;
        g_engineModel.soundPulse = 0.0;
        Frame();
        EXPECT_EQ(g_soundFeedback.stallVariantChange[0], 0.0);
    }
    EXPECT_TRUE(repeated);
    EXPECT_TRUE(changed);
    g_engines[0].popStall = 0.0;
    Frame();
    EXPECT_EQ(g_soundState.stallVariant[0], previous);
    EXPECT_EQ(g_soundFeedback.stallVariantChange[0], 0.0);
}

// A flameout and a stall end in the same frame: the stop of the stall
// comes after the flameout's start.
TEST_F(CompressorStallTest, AStallEndingOverwritesTheFlameoutsStart) {
    g_engines[0].popStall = 1.0;
    Frame();
    g_engines[0].popStall = 0.0;
    g_engines[0].flameOutPulse = 1.0;
    Frame();
    EXPECT_EQ(Fake().All("set L:XMLSND16"), (std::vector<double>{1.0, 3.0}));
}

}  // namespace
