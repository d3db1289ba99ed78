// What the host installs for the cockpit's camera and sounds: the
// simulator-wide cameras.cfg, the 45 click WAVs and the gear warning tone,
// each unless the scenario gives its own.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include "host/devices/click_sounds.h"
#include "host/devices/system_sounds.h"
#include "host/devices/wav.h"
#include "host/world/config/cameras_config.h"
#include "tests/host/test_host.h"

namespace simhost {
namespace {

std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CockpitFiles, TheBuiltInCamerasAndFortyFiveDistinctClicks) {
    test::TempDir dir;
    Host host(test::FixtureConfig(dir.Path()));
    ASSERT_TRUE(host.Start(nullptr));
    EXPECT_EQ(ReadText(dir.Path() / "roaming" / kCamerasConfigPath), kDefaultCamerasConfig);
    std::set<std::string> images;
    for (int i = 0; i < kClickSoundCount; ++i) {
        const std::string bytes = ReadText(host.SimRoot() / kClickSoundFolder / kClickSoundNames[i]);
        WavInfo wav;
        ASSERT_TRUE(ParseWav(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &wav)) << i;
        EXPECT_EQ(wav.sampleRate, 11025u);
        EXPECT_NEAR(wav.Seconds(), 0.100 + 0.005 * i, 1.0 / 11025) << i;
        images.insert(bytes);
    }
    EXPECT_EQ(images.size(), 45u);
}

// One second of 250 Hz, on for 100 ms and off for 100 ms: it loops without a seam.
TEST(CockpitFiles, TheGearWarningToneIsInterruptedFiveTimesASecond) {
    test::TempDir dir;
    Host host(test::FixtureConfig(dir.Path()));
    ASSERT_TRUE(host.Start(nullptr));
    const std::string bytes = ReadText(host.SimRoot() / kWarningToneFile);
    WavInfo wav;
    ASSERT_TRUE(ParseWav(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &wav));
    EXPECT_EQ(wav.sampleRate, 11025u);
    EXPECT_EQ(wav.channels, 1u);
    EXPECT_EQ(wav.Seconds(), 1.0);
    std::vector<std::int16_t> samples(11025);
    std::memcpy(samples.data(), bytes.data() + bytes.size() - wav.dataSize, wav.dataSize);
    int risingCrossings = 0;
    for (std::size_t i = 1; i < 1102; ++i) risingCrossings += samples[i - 1] <= 0 && samples[i] > 0 ? 1 : 0;
    EXPECT_EQ(risingCrossings, 25);  // 250 Hz for 100 ms
    for (std::size_t i = 1103; i < 2205; ++i) ASSERT_EQ(samples[i], 0) << i;
    EXPECT_NE(samples[2205 + 11], 0);  // on again at 200 ms
}

// The marker tones sound exactly where the receiver's lights are on: the
// keying of each is the lights' pattern of play positions (bytes).
TEST(CockpitFiles, TheMarkerTonesAreKeyedAsTheMarkerLightsBlink) {
    test::TempDir dir;
    Host host(test::FixtureConfig(dir.Path()));
    ASSERT_TRUE(host.Start(nullptr));
    struct Case {
        const char* file;
        double seconds;
        bool (*lit)(std::uint32_t);
    } cases[] = {
        {kOuterMarkerFile, 1.0, [](std::uint32_t p) { return p % 11025 <= 8379; }},
        {kMiddleMarkerFile, 28000.0 / 22050.0,
         [](std::uint32_t p) { return p % 14000 < 6946 || (p % 14000 >= 9261 && p % 14000 < 11687); }},
        {kInnerMarkerFile, 6 * 3748.0 / 22050.0, [](std::uint32_t p) { return p % 3748 < 1875; }},
    };
    for (const Case& c : cases) {
        const std::string bytes = ReadText(host.SimRoot() / c.file);
        WavInfo wav;
        ASSERT_TRUE(ParseWav(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &wav))
            << c.file;
        EXPECT_EQ(wav.sampleRate, 11025u);
        EXPECT_EQ(wav.channels, 1u);
        EXPECT_DOUBLE_EQ(wav.Seconds(), c.seconds) << c.file;
        std::vector<std::int16_t> samples(wav.dataSize / 2);
        std::memcpy(samples.data(), bytes.data() + bytes.size() - wav.dataSize, wav.dataSize);
        // A keyed stretch holds tone (no run of silence longer than a half wave), an unkeyed one none.
        int silentRun = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const bool lit = c.lit(static_cast<std::uint32_t>(2 * i));
            if (!lit) {
                ASSERT_EQ(samples[i], 0) << c.file << " " << i;
                continue;
            }
            silentRun = samples[i] == 0 ? silentRun + 1 : 0;
            ASSERT_LT(silentRun, 3) << c.file << " " << i;
        }
    }
}

TEST(CockpitFiles, AScenariosFilesReplaceThem) {
    test::TempDir dir;
    HostConfig c = test::FixtureConfig(dir.Path());
    c.roamingFiles = {{"lockheed martin/prepar3d v4/CAMERAS.CFG", {'y'}}};
    c.simFiles = {{std::string(kClickSoundFolder) + "/" + kClickSoundNames[3], {'z'}}, {kWarningToneFile, {'w'}}};
    Host host(c);
    ASSERT_TRUE(host.Start(nullptr));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "roaming" / kCamerasConfigPath));
    EXPECT_EQ(ReadText(host.SimRoot() / kClickSoundFolder / kClickSoundNames[3]), "z");
    EXPECT_EQ(ReadText(host.SimRoot() / kWarningToneFile), "w");
}

// The module finds its click sounds from the simulator's current directory,
// which is absolute also when the run's folder was given relative.
TEST(CockpitFiles, ARelativeOutputFolderGivesAbsoluteSimulatorFolders) {
    test::TempDir dir;
    HostConfig c = test::FixtureConfig(std::filesystem::relative(dir.Path()));
    ASSERT_TRUE(c.outDir.is_relative());
    Host host(c);
    ASSERT_TRUE(host.Start(nullptr));
    EXPECT_EQ(host.SimRoot(), dir.Path() / "sim");
}

}  // namespace
}  // namespace simhost
