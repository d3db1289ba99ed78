// The gear warning tone on its records: the condition's limits, silencing,
// power, the volume in and out of the cockpit view, the volume setting, a
// missing file, and the release at module stop.
#include "systems/cockpit/instruments/warning_tone.h"

#include <gtest/gtest.h>

#include "systems/cockpit/instruments/instrument_records.h"
#include "tests/systems/cockpit/instruments/instrument_doubles.h"

namespace instrument_test {
void PrintTo(const SoundCall& c, std::ostream* os) {
    *os << c.action << "(" << c.value << (c.loop ? ", loop)" : ")");
}
}  // namespace instrument_test

namespace {

using instrument_test::g_world;
using instrument_test::SoundCall;

using Calls = std::vector<SoundCall>;

// Gear up at 200 kt, 5000 ft, both engines at 90 %, powered from bus 3.
class WarningTone : public testing::Test {
protected:
    void SetUp() override {
        instrument_test::Reset();
        g_warningTone.power = 28.0;
        Gear(0.0);
        g_world.block.calibratedAirspeedKt = 200.0;
        g_world.block.altitudeFt = 5000.0;
        g_world.block.engineRpm[0] = 90.0;
        g_world.block.engineRpm[1] = 90.0;
    }
    static void Gear(double percent) {
        instrument_test::SetAVar(avar::GEAR_CENTER_POSITION, unit::Percent, percent);
    }
    // The sound calls of one update.
    static Calls Update(double now) {
        g_world.sounds.clear();
        UpdateWarningTone(now);
        return g_world.sounds;
    }
};

const SoundCall kOpen{"open", 0, false};
const SoundCall kPlayFull{"play", 0, true};
const SoundCall kStop{"stop", 0, false};

TEST_F(WarningTone, TheFirstUpdateLoadsTheToneAndItSoundsInALoop) {
    EXPECT_EQ(Update(0.0), (Calls{kOpen, kPlayFull}));
    EXPECT_EQ(g_world.openedPath, "SimObjects\\Airplanes\\ZT_ZR5_B\\sound\\Systems\\250Hz5Hz.wav");
    EXPECT_EQ(g_warningTone.toneState, 0);
    EXPECT_EQ(Update(0.0625), (Calls{{"volume", 0, false}}));  // while it plays, its volume each frame
}

// Each limit on its own: the tone sounds on the near side and stops beyond.
TEST_F(WarningTone, EachLimitOfTheConditionStopsTheTone) {
    struct Case {
        const char* what;
        void (*set)(double);
        double sounds, silent;
    };
    const Case cases[] = {
        {"gear", [](double v) { Gear(v); }, 99.9, 100.0},
        {"airspeed", [](double v) { g_world.block.calibratedAirspeedKt = v; }, 210.0, 210.01},
        {"altitude", [](double v) { g_world.block.altitudeFt = v; }, 10000.0, 10000.5},
        {"left rpm", [](double v) { g_world.block.engineRpm[0] = v; }, 95.99, 96.0},
        {"right rpm", [](double v) { g_world.block.engineRpm[1] = v; }, 95.99, 96.0},
    };
    for (const Case& c : cases) {
        SetUp();
        c.set(c.sounds);
        EXPECT_EQ(Update(0.0), (Calls{kOpen, kPlayFull})) << c.what;
        c.set(c.silent);
        EXPECT_EQ(Update(1.0), (Calls{kStop})) << c.what;
        EXPECT_EQ(g_warningTone.toneState, 2) << c.what;
    }
}

TEST_F(WarningTone, WithoutTheFlightModelTheConditionNeverHolds) {
    instrument_test::WithoutFlightModel();
    EXPECT_EQ(Update(0.0), (Calls{kOpen}));
    EXPECT_EQ(g_warningTone.toneState, 2);
}

// The silence button holds until the condition has cleared once; power loss
// clears it too.
TEST_F(WarningTone, SilencedItStaysQuietUntilTheConditionClears) {
    Update(0.0);
    g_warningTone.silenced = 1;  // the silence button while it sounds
    EXPECT_EQ(Update(1.0), (Calls{kStop}));
    EXPECT_EQ(Update(2.0), Calls{});
    EXPECT_EQ(g_warningTone.toneState, 0);
    Gear(100.0);
    EXPECT_EQ(Update(3.0), Calls{});
    EXPECT_EQ(g_warningTone.silenced, 0);
    Gear(50.0);
    EXPECT_EQ(Update(4.0), (Calls{kPlayFull}));

    g_warningTone.silenced = 1;
    Update(5.0);
    g_warningTone.power = 0.0;
    EXPECT_EQ(Update(6.0), Calls{});
    EXPECT_EQ(g_warningTone.silenced, 0);
    EXPECT_EQ(g_warningTone.toneState, 2);
    g_warningTone.power = 28.0;
    EXPECT_EQ(Update(7.0), (Calls{kPlayFull}));
}

TEST_F(WarningTone, OutsideTheCockpitViewOrPausedItRunsOnSilently) {
    g_world.shared.eyeInCockpit = 0;
    EXPECT_EQ(Update(0.0), (Calls{kOpen, {"play", -10000, true}}));
    g_world.shared.eyeInCockpit = 1;
    EXPECT_EQ(Update(1.0), (Calls{{"volume", 0, false}}));
    g_world.shared.paused = 1;
    EXPECT_EQ(Update(2.0), (Calls{{"volume", -10000, false}}));
}

// No frame evaluates the tone while paused: the pause itself silences it.
TEST_F(WarningTone, APauseSilencesASoundingToneAtOnce) {
    Update(0.0);
    g_world.sounds.clear();
    SilenceWarningToneForPause(false);
    EXPECT_EQ(g_world.sounds, Calls{});
    SilenceWarningToneForPause(true);
    EXPECT_EQ(g_world.sounds, (Calls{{"volume", -10000, false}}));
    Gear(100.0);
    Update(1.0);
    g_world.sounds.clear();
    SilenceWarningToneForPause(true);  // stopped: nothing to silence
    EXPECT_EQ(g_world.sounds, Calls{});
}

// "WCA" lowers the tone as the ambient setting lowers the flight model's
// sounds: 4000 x (1 - WCA^0.3 x 0.2513) hundredths of a decibel.
TEST_F(WarningTone, TheVolumeSettingLowersTheTone) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"100", 0}, {"150", 0}, {"50", -749}, {"10", -1994}, {"0", -4000}, {"-5", 0}, {"nonsense", -4000}};
    for (const auto& [setting, volume] : cases) {
        SetUp();
        g_world.wca = setting;
        EXPECT_EQ(Update(0.0), (Calls{kOpen, {"play", volume, true}})) << setting;
    }
}

TEST_F(WarningTone, AMissingFileLeavesEveryToneOperationUndone) {
    g_world.toneFileExists = false;
    EXPECT_EQ(Update(0.0), (Calls{kOpen}));
    EXPECT_EQ(g_warningTone.toneState, 0);  // the condition still holds
    ReleaseWarningTone();
    EXPECT_EQ(g_world.sounds.size(), 1u);
}

// Module stop stops and rewinds a playing tone, releases it and starts the
// state afresh: the next start loads the tone again.
TEST_F(WarningTone, ModuleStopReleasesTheToneAndStartsItsStateAfresh) {
    Update(0.0);
    g_warningTone.silenced = 1;
    Update(1.0);
    g_world.sounds.clear();
    ReleaseWarningTone();
    EXPECT_EQ(g_world.sounds, (Calls{{"release", 0, false}}));  // silenced: not playing
    EXPECT_EQ(g_warningTone.sound, nullptr);
    EXPECT_EQ(g_warningTone.toneState, 2);
    EXPECT_EQ(g_warningTone.silenced, 0);
    EXPECT_EQ(g_warningTone.initTime, -1.0);

    g_warningTone.power = 28.0;
    EXPECT_EQ(Update(10.0), (Calls{kOpen, kPlayFull}));
    g_world.sounds.clear();
    ReleaseWarningTone();
    EXPECT_EQ(g_world.sounds, (Calls{kStop, {"position", 0, false}, {"release", 0, false}}));
}

}  // namespace
