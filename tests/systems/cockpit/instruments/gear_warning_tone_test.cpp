// The gear warning tone in the host with the stub flight model: it loads
// the host's installed tone, sounds in a loop while the gear is up at low
// speed, altitude and engine speed, falls silent during a pause, stops for
// the silence button, and module
// stop releases it: the next start loads it anew and never plays the
// released one.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/systems/core/systems_host.h"

namespace {

struct ToneCall {
    std::string action;
    std::int64_t handle;
    std::int64_t volume;  // -1 when the call gives none
};

class GearWarningTone : public systems_test::SystemsTest {
protected:
    void SetUp() override {
        SystemsTest::SetUp();
        ASSERT_TRUE(host().Pin("A:GEAR CENTER POSITION, percent", 0.0));
        Condition();
    }
    // Gear up at 200 kt, 5000 ft, both engines at 90 %.
    void Condition() {
        ASSERT_TRUE(host().Set("B:calibratedAirspeedKt", 200.0));
        ASSERT_TRUE(host().Set("B:altitudeFt", 5000.0));
        ASSERT_TRUE(host().Set("B:engineRpm[0]", 90.0));
        ASSERT_TRUE(host().Set("B:engineRpm[1]", 90.0));
    }
    // The sound kit's calls for the tone's file since the last look.
    std::vector<ToneCall> Calls() {
        std::vector<ToneCall> out;
        const auto sounds = host().Events().OfKind("sound");
        for (std::size_t i = seen_; i < sounds.size(); ++i) {
            const simhost::Event* e = sounds[i];
            const auto* file = std::get_if<std::string>(e->Field("file"));
            if (file == nullptr || file->find("250Hz5Hz.wav") == std::string::npos) continue;
            const auto* volume = e->Field("volume");
            out.push_back({std::get<std::string>(*e->Field("action")),
                           std::get<std::int64_t>(*e->Field("handle")),
                           volume != nullptr ? std::get<std::int64_t>(*volume) : -1});
        }
        seen_ = sounds.size();
        return out;
    }
    std::size_t seen_ = 0;
};

TEST_F(GearWarningTone, TheInstalledToneLoopsUntilSilenced) {
    host().Frame();
    const std::vector<ToneCall> first = Calls();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].action, "create");
    EXPECT_EQ(first[1].action, "play");
    EXPECT_EQ(first[1].volume, 0);
    const auto& sounds = host().impl().soundKit.Sounds();
    ASSERT_FALSE(sounds.empty());
    EXPECT_TRUE(sounds.back()->loop);
    EXPECT_EQ(sounds.back()->file,
              (host().SimRoot() / "SimObjects/Airplanes/ZT_ZR5_B/sound/Systems/250Hz5Hz.wav").string());
    // The next frame sets the same volume again: nothing a listener hears
    // changes, so nothing is recorded.
    host().Frame();
    EXPECT_TRUE(Calls().empty());

    // Paused, no frame runs the tone: the pause silences it, and the first
    // frame after it gives it its volume again.
    host().Pause(true);
    host().Frame();
    host().Frame();
    const std::vector<ToneCall> paused = Calls();
    ASSERT_EQ(paused.size(), 1u);
    EXPECT_EQ(paused[0].action, "volume");
    EXPECT_EQ(paused[0].volume, -10000);
    host().Pause(false);
    host().Frame();
    const std::vector<ToneCall> resumed = Calls();
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(resumed[0].volume, 0);

    host().Click(0x1106C, false);  // the silence button
    host().Frame();
    const std::vector<ToneCall> silenced = Calls();
    ASSERT_EQ(silenced.size(), 1u);
    EXPECT_EQ(silenced[0].action, "stop");
    host().Frame();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(GearWarningTone, ModuleStopReleasesItAndTheNextStartLoadsItAnew) {
    host().Frame();
    const std::int64_t first = Calls().front().handle;
    host().RestartModules();
    for (int i = 0; i < 4; ++i) host().Frame();
    Condition();  // the reloaded flight model's block starts at 0
    host().Frame();
    std::vector<std::string> old, fresh;
    std::set<std::int64_t> freshHandles;
    for (const ToneCall& c : Calls()) {
        if (c.handle == first) {
            old.push_back(c.action);
        } else {
            fresh.push_back(c.action);
            freshHandles.insert(c.handle);
        }
    }
    EXPECT_EQ(old, (std::vector<std::string>{"stop", "position", "release"}));
    ASSERT_EQ(freshHandles.size(), 1u);
    EXPECT_GT(*freshHandles.begin(), first);
    ASSERT_GE(fresh.size(), 2u);
    EXPECT_EQ(fresh[0], "create");
    EXPECT_EQ(fresh[1], "play");
}

}  // namespace
