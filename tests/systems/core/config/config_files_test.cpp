// The configuration files as the module reads them at start and in its
// first flight-model frame: the ready-to-fly flag, the detent, the control
// response, the trim sliders and the ambient volume, each file missing,
// short, garbled or holding no number giving the defaults.
#include <gtest/gtest.h>

#include <cmath>

#include "interface/sentinels.h"
#include "interface/sys_exports.h"
#include "tests/systems/core/addon_files.h"

namespace {

using systems_test::GeneralBytes;
using systems_test::MiscBytes;
using systems_test::Prefix;
using systems_test::TextFile;

constexpr double kDefaultAttenuation = -0.0004433196009383522;  // Ambient 100
constexpr int kReadOnly = sentinel::kCustomInputReadOnly;

class ConfigFiles : public systems_test::ConfiguredSystemsTest {
protected:
    // Module start and the first flight-model frame with these files.
    void StartWith(std::vector<simhost::InstalledFile> files, bool readyToFly = true,
                   std::vector<std::pair<std::string, double>> initial = {}) {
        Start(std::move(files), readyToFly, std::move(initial));
        Run();
        customInput_ = Export<sys_export::CustomInputFn>("CustomInput");
        throttle_ = Export<sys_export::GetThrottleFn>("GetThrottle");
        elevator_ = Export<sys_export::GetAxisFn>("GetElevator");
    }
    double Custom(int id) { return customInput_(id, kReadOnly); }
    // The detent shows in the throttle's mapping of lever 11468 (84.9997 %).
    double ThrottleAt11468() {
        Event("AXIS_THROTTLE1_SET", 11468);
        return throttle_(1);
    }
    int ElevatorFor(std::int32_t axis) {
        Event("AXIS_ELEVATOR_SET", axis);
        return elevator_();
    }

    sys_export::CustomInputFn customInput_ = nullptr;
    sys_export::GetThrottleFn throttle_ = nullptr;
    sys_export::GetAxisFn elevator_ = nullptr;
};

constexpr const char* kReadySwitches[] = {"YAW_DAMP",  "OXY_ON",  "OXY_ON_R", "MST_BATTERY", "L_FUELCUT",
                                          "R_FUELCUT", "L_BOOST", "R_BOOST",  "L_GEN",       "R_GEN"};
constexpr const char* kGuards[] = {"L_FUELCUT_G", "R_FUELCUT_G", "L_BOOST_G",
                                   "R_BOOST_G",   "L_GEN_G",     "R_GEN_G"};

TEST_F(ConfigFiles, ReadyToFlyStartsWithTheSwitchesOnAndTheEnginesFlagged) {
    StartWith({{"general.kpdx", GeneralBytes(1, 85.0, 0)}});
    for (const char* name : kReadySwitches) EXPECT_EQ(Read(std::string("L:") + name), 1.0) << name;
    for (const char* name : kGuards) EXPECT_EQ(Read(std::string("L:") + name), 0.0) << name;
    EXPECT_EQ(Custom(7), 1.0);
    EXPECT_EQ(Custom(8), 1.0);
    EXPECT_EQ(Custom(4), 0.0);  // the speed brake stays in
    EXPECT_EQ(Read("L:ALT_BARO"), 29.92);
    EXPECT_EQ(Read("L:ALT_BARO_R"), 29.92);
    EXPECT_EQ(Read("L:GEAR_LEVER"), 1.0);  // the gear handle on the ground
    EXPECT_EQ(Read("B:trimSlider[0]"), 0.5);
    EXPECT_EQ(Read("B:trimSlider[1]"), 0.5);
    EXPECT_EQ(Read("B:soundAttenuation"), kDefaultAttenuation);
}

// Cold: the six switch guards are closed and the switches keep what they had.
TEST_F(ConfigFiles, ColdStartClosesTheGuardsAndKeepsTheSwitches) {
    StartWith({{"general.kpdx", GeneralBytes(0, 85.0, 0)}}, true, {{"L:L_GEN", 0.25}});
    for (const char* name : kGuards) EXPECT_EQ(Read(std::string("L:") + name), 1.0) << name;
    EXPECT_EQ(Read("L:L_GEN"), 0.25);
    EXPECT_EQ(Read("L:YAW_DAMP"), 0.0);
    EXPECT_EQ(Custom(7), 0.0);
    EXPECT_EQ(Custom(8), 0.0);
    EXPECT_EQ(Custom(4), 1.0);  // the speed brake out, from module start on
}

// Once per load: a second frame, and a second module start, leave what the
// cockpit has become.
TEST_F(ConfigFiles, TheInitialStateIsAppliedOncePerLoad) {
    StartWith({{"general.kpdx", GeneralBytes(1, 85.0, 0)}});
    ASSERT_TRUE(host().Set("L:YAW_DAMP", 0.0));
    ASSERT_TRUE(host().Set("L:ALT_BARO", 30.12));
    Run(2);
    host().RestartModules();
    Run(3);
    EXPECT_EQ(Read("L:YAW_DAMP"), 0.0);
    EXPECT_EQ(Read("L:ALT_BARO"), 30.12);
}

TEST_F(ConfigFiles, TheFilesValuesReachTheFlightModel) {
    StartWith(
        {{"misc.kpdx", MiscBytes(0.25, 0.75, 0)}, TextFile("audio.cfg", "[Audio]\nAmbient=50\nWCA=30\n")});
    EXPECT_EQ(Read("B:trimSlider[0]"), 0.25);
    EXPECT_EQ(Read("B:trimSlider[1]"), 0.75);
    EXPECT_EQ(Read("B:soundAttenuation"), 0.1873875162355505);  // 1 - 50^0.3 x 0.2513

    // The same audio.cfg saved as UTF-16 with its byte-order mark, as a Windows editor may.
    std::string utf16 = "\xFF\xFE";
    for (char c : std::string("[Audio]\r\nAmbient=50\r\n")) utf16 += std::string{c, '\0'};
    StartWith({TextFile("audio.cfg", utf16)});
    EXPECT_EQ(Read("B:soundAttenuation"), 0.1873875162355505);
}

// general.kpdx: flag (CustomInput 7) and detent; missing, empty, short,
// garbled or without a number, the flag reads 0 and the detent is the
// usual one; so is a detent outside 20 .. 100.
TEST_F(ConfigFiles, GeneralFileCases) {
    struct Case {
        const char* name;
        std::vector<simhost::InstalledFile> files;
        bool readyToFly;  // the host's own general.kpdx when none is given
        double engineFlag;
        double throttle;
    };
    const std::vector<std::uint8_t> garbled(20, 0xFF);  // flag 255, detent no number
    const Case cases[] = {
        {"missing", {}, false, 0.0, 84.99969480559116},
        {"empty", {{"general.kpdx", {}}}, false, 0.0, 84.99969480559116},
        {"flag only", {{"general.kpdx", {1}}}, false, 1.0, 84.99969480559116},
        {"15 bytes", {{"general.kpdx", Prefix(GeneralBytes(1, 40.0, 0), 15)}}, false, 1.0, 84.99969480559116},
        {"16 bytes", {{"general.kpdx", Prefix(GeneralBytes(0, 70.0, 0), 16)}}, false, 0.0, 92.49984740279558},
        {"garbled", {{"general.kpdx", garbled}}, false, 1.0, 92.49984740279558},
        {"NaN detent", {{"general.kpdx", GeneralBytes(1, std::nan(""), 0)}}, false, 1.0, 92.49984740279558},
        {"negative detent", {{"general.kpdx", GeneralBytes(1, -85.0, 0)}}, false, 1.0, 92.49984740279558},
        {"detent above 100", {{"general.kpdx", GeneralBytes(1, 100.5, 0)}}, false, 1.0, 92.49984740279558},
        {"infinite detent", {{"general.kpdx", GeneralBytes(1, INFINITY, 0)}}, false, 1.0, 92.49984740279558},
        {"longer", {{"general.kpdx", Prefix(GeneralBytes(1, 70.0, 0), 64)}}, false, 1.0, 92.49984740279558},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(c.files, c.readyToFly);
        EXPECT_EQ(Custom(7), c.engineFlag);
        EXPECT_EQ(ThrottleAt11468(), c.throttle);
    }
}

// misc.kpdx: a file shorter than 25 bytes counts as missing (sliders 0.5);
// a slider that is no finite number reads 0.5.
TEST_F(ConfigFiles, MiscFileCases) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        double trim0, trim1;
    };
    const Case cases[] = {
        {"short", Prefix(MiscBytes(0.25, 0.75, 1), 24), 0.5, 0.5},
        {"empty", {}, 0.5, 0.5},
        {"garbled", std::vector<std::uint8_t>(25, 0xFF), 0.5, 0.5},
        {"NaN and infinity", MiscBytes(std::nan(""), -INFINITY, 1), 0.5, 0.5},
        {"longer", Prefix(MiscBytes(0.0, 1.0, 0), 40), 0.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith({{"misc.kpdx", c.bytes}});
        EXPECT_EQ(Read("B:trimSlider[0]"), c.trim0);
        EXPECT_EQ(Read("B:trimSlider[1]"), c.trim1);
    }
}

// axis.cfg: "NULL", a missing key, a null zone outside 0 <= N < 1 or a
// response that is no finite number above -1.25 keep the setting; text
// that starts with no number reads 0.0, text after a number is ignored.
TEST_F(ConfigFiles, AxisFileCases) {
    struct Case {
        const char* name;
        const char* text;
        int full;  // the elevator for a full axis
        int half;  // for 8191
    };
    const Case cases[] = {
        {"given", "[PITCH]\nNull=0.1\nResponse=0.5\n", 10748, 419},
        {"NULL", "[PITCH]\nNull=NULL\nResponse=NULL\n", 16383, 8191},
        {"null zone 1", "[PITCH]\nNull=1\n", 16383, 8191},
        {"negative null zone", "[PITCH]\nNull=-0.2\n", 16383, 8191},
        {"NaN", "[PITCH]\nNull=nan\nResponse=NaN\n", 16383, 8191},
        {"infinite response", "[PITCH]\nResponse=inf\n", 16383, 8191},
        {"response -1.25", "[PITCH]\nResponse=-1.25\n", 16383, 8191},
        {"no number", "[PITCH]\nNull=abc\nResponse=--1\n", 16383, 8191},
        {"number then text", "[pitch]\nnull=0.05xyz\n", 15563, 7371},
        {"garbled", "\x01\xff[PITCH\n=Null\n\n[[]]\nResponse\n", 16383, 8191},
        {"roll only", "[ROLL]\nNull=0.1\nResponse=0.5\n", 16383, 8191},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith({TextFile("axis.cfg", c.text)});
        EXPECT_EQ(ElevatorFor(16383), c.full);
        EXPECT_EQ(ElevatorFor(8191), c.half);
    }
}

// A setting that a later file cannot give keeps the one read at the last start.
TEST_F(ConfigFiles, AxisSettingsSurviveAStartWhoseFileCannotGiveThem) {
    StartWith({TextFile("axis.cfg", "[PITCH]\nNull=0.1\nResponse=0.5\n")});
    std::ofstream(host().ConfigFolder() / "axis.cfg") << "[PITCH]\nNull=2\nResponse=NULL\n";
    host().RestartModules();
    Run(3);
    EXPECT_EQ(ElevatorFor(16383), 10748);
}

// audio.cfg: missing, negative or no finite number: the default 100; text
// that starts with no number reads 0 (no attenuation of the full volume).
TEST_F(ConfigFiles, AudioFileCases) {
    struct Case {
        const char* name;
        std::vector<simhost::InstalledFile> files;
        double attenuation;
    };
    const Case cases[] = {
        {"missing", {}, kDefaultAttenuation},
        {"no key", {TextFile("audio.cfg", "[Audio]\nWCA=30\n")}, kDefaultAttenuation},
        {"negative", {TextFile("audio.cfg", "[Audio]\nAmbient=-50\n")}, kDefaultAttenuation},
        {"NaN", {TextFile("audio.cfg", "[Audio]\nAmbient=nan\n")}, kDefaultAttenuation},
        {"infinite", {TextFile("audio.cfg", "[Audio]\nAmbient=1e999\n")}, kDefaultAttenuation},
        {"no number", {TextFile("audio.cfg", "[Audio]\nAmbient=loud\n")}, 1.0},
        {"garbled", {TextFile("audio.cfg", "\xff\xfe[Au\ndio]Ambient=\n")}, kDefaultAttenuation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(c.files);
        EXPECT_EQ(Read("B:soundAttenuation"), c.attenuation);
    }
}

}  // namespace
