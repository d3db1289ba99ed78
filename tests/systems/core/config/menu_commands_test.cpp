// The Add-ons menu commands: the afterburner threshold rewrites the
// general file, the air starter needs the aircraft standing on the ground,
// the starter selection and the trim-slider reload.
#include <gtest/gtest.h>

#include <filesystem>

#include "interface/sentinels.h"
#include "interface/sys_exports.h"
#include "tests/systems/core/addon_files.h"

namespace {

using systems_test::FileBytes;
using systems_test::GeneralBytes;
using systems_test::MiscBytes;
using systems_test::Prefix;

constexpr int kReadOnly = sentinel::kCustomInputReadOnly;

class MenuCommands : public systems_test::ConfiguredSystemsTest {
protected:
    void StartWith(std::vector<simhost::InstalledFile> files, bool readyToFly = true) {
        Start(std::move(files), readyToFly);
        Run();
        customInput_ = Export<sys_export::CustomInputFn>("CustomInput");
        throttle_ = Export<sys_export::GetThrottleFn>("GetThrottle");
    }
    void Pick(const std::string& item) {
        ASSERT_TRUE(host().PickMenu(item)) << item;
        Run();
    }
    std::filesystem::path General() { return host().ConfigFolder() / "general.kpdx"; }

    sys_export::CustomInputFn customInput_ = nullptr;
    sys_export::GetThrottleFn throttle_ = nullptr;
};

// The lever of engine 1 at 11468 (84.99969480559116 %) becomes the detent;
// the file keeps its flag and clock mode.
TEST_F(MenuCommands, SetAfterburnerThresholdWritesTheExactTwentyBytes) {
    StartWith({{"general.kpdx", GeneralBytes(1, 70.0, 3)}});
    Event("AXIS_THROTTLE1_SET", 11468);
    Event("AXIS_THROTTLE2_SET", -16383);
    Pick("Set Afterburner Threshold");
    EXPECT_EQ(FileBytes(General()),
              (std::vector<std::uint8_t>{1,    0,    0,    0,    0,    0,    0, 0, 0xb0, 0xff,
                                         0xeb, 0xff, 0xfa, 0x3f, 0x55, 0x40, 3, 0, 0,    0}));
    EXPECT_EQ(throttle_(1), 85.0);  // the lever stands at the new detent
    // No temporary file is left beside it.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(host().ConfigFolder()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"general.kpdx"});
}

// Without a file (or with one too short for the clock mode) the flag and
// the clock mode it cannot give are written as 0.
TEST_F(MenuCommands, SetAfterburnerThresholdWithoutAWholeFile) {
    struct Case {
        const char* name;
        std::vector<simhost::InstalledFile> files;
        std::uint8_t flag;
    };
    const Case cases[] = {
        {"missing", {}, 0},
        {"flag only", {{"general.kpdx", {1}}}, 1},
        {"19 bytes", {{"general.kpdx", Prefix(GeneralBytes(1, 70.0, 3), 19)}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(c.files, false);
        Event("AXIS_THROTTLE1_SET", 16383);
        Pick("Set Afterburner Threshold");
        EXPECT_EQ(FileBytes(General()),
                  (std::vector<std::uint8_t>{c.flag, 0,    0,    0,    0,    0,    0, 0, 0xff, 0xff,
                                             0xff,   0xff, 0xff, 0xff, 0x58, 0x40, 0, 0, 0,    0}));
    }
}

// At idle the detent is 0 in memory: the idle lever reads 0, never a NaN,
// and every other position lies in the afterburner range. The next module
// start reads 0 from the file and takes 70.
TEST_F(MenuCommands, AThresholdAtIdleReadsZeroAndBecomesSeventyAtTheNextStart) {
    StartWith({{"general.kpdx", GeneralBytes(1, 85.0, 0)}});
    Event("AXIS_THROTTLE1_SET", -16383);
    Pick("Set Afterburner Threshold");
    EXPECT_EQ(throttle_(1), 0.0);
    Event("AXIS_THROTTLE1_SET", -16382);
    EXPECT_EQ(throttle_(1), 85.00045779161326);
    EXPECT_EQ(FileBytes(General()), GeneralBytes(1, 0.0, 0));
    host().RestartModules();
    Run(3);
    Event("AXIS_THROTTLE1_SET", 11468);
    EXPECT_EQ(throttle_(1), 92.49984740279558);  // detent 70
}

// A file that cannot be written stays as it was (here: no folder to write
// it in); the new detent applies all the same.
TEST_F(MenuCommands, AnUnwritableFileLeavesItUnchangedAndTheDetentApplies) {
    StartWith({{"general.kpdx", GeneralBytes(1, 70.0, 0)}});
    std::filesystem::remove_all(host().ConfigFolder());
    Event("AXIS_THROTTLE1_SET", 0);
    Pick("Set Afterburner Threshold");
    EXPECT_FALSE(std::filesystem::exists(host().ConfigFolder()));
    EXPECT_EQ(throttle_(1), 85.0);
}

// Standing on the ground (below 5 kt) the air starter toggles; moving or
// in the air it is switched off.
TEST_F(MenuCommands, AirStarterNeedsTheAircraftStandingOnTheGround) {
    StartWith({});
    ASSERT_TRUE(host().Pin("A:GROUND VELOCITY, knots", 3.0));
    Pick("Air Starter On/Off");
    EXPECT_EQ(customInput_(12, kReadOnly), 1.0);
    Pick("Air Starter On/Off");
    EXPECT_EQ(customInput_(12, kReadOnly), 0.0);
    Pick("Air Starter On/Off");
    EXPECT_EQ(customInput_(12, kReadOnly), 1.0);
    ASSERT_TRUE(host().Pin("A:GROUND VELOCITY, knots", 10.0));
    Pick("Air Starter On/Off");
    EXPECT_EQ(customInput_(12, kReadOnly), 0.0);
    Pick("Air Starter On/Off");
    EXPECT_EQ(customInput_(12, kReadOnly), 0.0);
}

// The selection reads 0 while the air starter is off.
TEST_F(MenuCommands, StarterSelection) {
    StartWith({});
    Pick("Engine 2 Starter Selection");
    Pick("Air Starter On/Off");
    EXPECT_EQ(customInput_(13, kReadOnly), 2.0);
    Pick("Engine 1 Starter Selection");
    EXPECT_EQ(customInput_(13, kReadOnly), 1.0);
    Pick("Air Starter On/Off");  // off
    EXPECT_EQ(customInput_(13, kReadOnly), 0.0);
}

TEST_F(MenuCommands, ReloadTrimSliderSettingsReadsTheFileAgain) {
    StartWith({{"misc.kpdx", MiscBytes(0.25, 0.75, 0)}});
    const std::vector<std::uint8_t> bytes = MiscBytes(0.125, 1.0, 0);
    std::ofstream(host().ConfigFolder() / "misc.kpdx", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(Read("B:trimSlider[0]"), 0.25);
    Pick("Reload Trim Slider Settings");
    EXPECT_EQ(Read("B:trimSlider[0]"), 0.125);
    EXPECT_EQ(Read("B:trimSlider[1]"), 1.0);
    std::filesystem::remove(host().ConfigFolder() / "misc.kpdx");
    Pick("Reload Trim Slider Settings");
    EXPECT_EQ(Read("B:trimSlider[0]"), 0.5);
    EXPECT_EQ(Read("B:trimSlider[1]"), 0.5);
}

}  // namespace
