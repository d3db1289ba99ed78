/*
 * Plays a half-second WAV file through a SoundKit whose playing time is a number the tests set, so
 * that positions and endings can be checked exactly. The fixture writes the file afresh for each
 * test; a sound is then opened, played, moved and released by the handle the kit returned. What
 * the kit did is read back from its list of sounds and from the event log.
 */
#include "host/devices/sound_kit.h"

#include <gtest/gtest.h>

#include "tests/host/test_host.h"

namespace simhost {
namespace {

class SoundKitTest : public ::testing::Test {
protected:
    void SetUp() override { test::WriteWav(file, 8000, 4000); }  // 8000 bytes a second, half a second long
    test::TempDir dir;
    std::filesystem::path file = dir.Path() / "Sound" / "OUTERMK.wav";
    EventLog log;
    double sim = 0.0;
    // Only the second clock moves the sounds on: the first stays at 1.0, while sim is read at each
    // call, so setting it is enough to let time pass.
    SoundKit kit{log, [] { return 1.0; }, [this] { return sim; }};
};

TEST_F(SoundKitTest, AOneShotEndsAfterItsDurationAndRewinds) {
    void* s = kit.OpenFile(file.c_str());
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(kit.Play(s, false, -500, true));
    sim = 0.25;
    EXPECT_TRUE(kit.IsPlaying(s));
    EXPECT_EQ(kit.Position(s), 2000u);
    // 3992 of the 4000 bytes are played at 0.499 s; at 0.5 s the end is reached and the position
    // goes back to 0.
    sim = 0.499;
    EXPECT_TRUE(kit.IsPlaying(s));
    sim = 0.5;
    EXPECT_FALSE(kit.IsPlaying(s));
    EXPECT_EQ(kit.Position(s), 0u);
}

TEST_F(SoundKitTest, ALoopWrapsAndStopHoldsThePosition) {
    void* s = kit.OpenFile(file.c_str());
    kit.Play(s, true, 0, true);
    // 0.75 s are 6000 bytes: one full pass of 4000, then 2000 into the next.
    sim = 0.75;
    EXPECT_TRUE(kit.IsPlaying(s));
    EXPECT_EQ(kit.Position(s), 2000u);
    kit.Stop(s);
    // A loop still running would now be at 16000 mod 4000, which is 0, so 2000 shows that it
    // stopped.
    sim = 2.0;
    EXPECT_EQ(kit.Position(s), 2000u);
    kit.SetPosition(s, 0);
    EXPECT_EQ(kit.Position(s), 0u);
    kit.SetPosition(s, 99999);  // beyond the end: the end
    EXPECT_EQ(kit.Position(s), 4000u);
}

TEST_F(SoundKitTest, VolumesAndTheRecord) {
    void* s = kit.OpenFile(file.c_str());
    kit.Play(s, false, 500, true);  // outside -10000..0: not applied
    EXPECT_EQ(kit.Sounds()[0]->volume, 0);
    kit.SetVolume(s, -20000);
    EXPECT_EQ(kit.Sounds()[0]->volume, -10000);
    kit.SetVolume(s, -10000);  // no change: not recorded
    kit.Release(s);
    EXPECT_FALSE(kit.IsPlaying(s));
    EXPECT_FALSE(kit.Play(s, false, 0, true));  // released
    const auto events = log.OfKind("sound");
    // The clamped volume is recorded once; the repeated one and the Play after the release leave
    // no event.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(std::get<std::string>(*events[0]->Field("action")), "create");
    EXPECT_EQ(std::get<std::string>(*events[2]->Field("action")), "volume");
    EXPECT_EQ(std::get<std::int64_t>(*events[2]->Field("volume")), -10000);
    EXPECT_EQ(std::get<std::string>(*events[3]->Field("action")), "release");
    EXPECT_EQ(std::get<std::int64_t>(*events[3]->Field("handle")), 1);
}

TEST_F(SoundKitTest, OpeningAgainUnderAnotherCaseReusesTheSound) {
    void* a = kit.OpenFile(file.c_str());
    std::string upper = file.string();
    upper.replace(upper.size() - 3, 3, "WAV");
    // Both opens share one sound and each holds a reference, so it takes two releases to free it.
    EXPECT_EQ(kit.OpenFile(upper.c_str()), a);
    kit.Release(a);
    EXPECT_TRUE(kit.Play(a, false, 0, true));  // one reference left
    EXPECT_EQ(kit.OpenFile((dir.Path() / "missing.wav").c_str()), nullptr);
}

// A released sound is freed, so module restarts that open their sounds
// again do not pile them up; its handle names no later sound.
TEST_F(SoundKitTest, AReleasedSoundIsFreedAndItsHandleStaysDead) {
    void* first = kit.OpenFile(file.c_str());
    kit.Release(first);
    EXPECT_TRUE(kit.Sounds().empty());
    for (int i = 0; i < 100; ++i) {
        void* again = kit.OpenFile(file.c_str());
        ASSERT_NE(again, nullptr);
        // Were a handle just the address of its sound, the allocator could give that address out
        // again and the dead handle would work once more.
        EXPECT_NE(again, first);
        EXPECT_FALSE(kit.Play(first, false, 0, true));
        EXPECT_TRUE(kit.Play(again, false, 0, true));
        kit.Release(again);
    }
    EXPECT_TRUE(kit.Sounds().empty());
}

TEST_F(SoundKitTest, FromMemoryKeepsACopy) {
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ReadFileBytes(file.string(), &bytes));
    void* s = kit.CreateFromMemory(bytes.data(), bytes.size());
    ASSERT_NE(s, nullptr);
    std::fill(bytes.begin(), bytes.end(), 0);
    EXPECT_EQ(kit.Sounds()[0]->image[0], 'R');
    EXPECT_EQ(kit.CreateFromMemory(bytes.data(), bytes.size()), nullptr);  // no WAV any more
    EXPECT_EQ(kit.CreateFromMemory(bytes.data(), 10), nullptr);
}

// Asked to, the kit writes each sound made from memory to a WAV file of
// its handle and names the file in the sound's "create" event.
TEST_F(SoundKitTest, CreatedSoundsAreWrittenAsWavFiles) {
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ReadFileBytes(file.string(), &bytes));
    kit.OpenFile(file.c_str());
    kit.CreateFromMemory(bytes.data(), bytes.size());  // handle 2: not written
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "sounds"));
    kit.WriteCreatedSoundsTo(dir.Path() / "sounds");
    // The opened file has handle 1 and the first sound from memory handle 2, so this one is
    // written as 3.wav.
    ASSERT_NE(kit.CreateFromMemory(bytes.data(), bytes.size()), nullptr);
    std::vector<std::uint8_t> written;
    ASSERT_TRUE(ReadFileBytes((dir.Path() / "sounds" / "3.wav").string(), &written));
    EXPECT_EQ(written, bytes);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "sounds" / "2.wav"));
    const auto events = log.OfKind("sound");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1]->Field("wav"), nullptr);
    EXPECT_EQ(std::get<std::string>(*events[2]->Field("wav")), "sounds/3.wav");
}

}  // namespace
}  // namespace simhost
