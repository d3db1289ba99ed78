// The UHF radios on their records: the load from the settings file, the
// per-frame tuning of the simulator's COM radio and receive-all switch,
// the panel's knobs, guard, the preset store, the COM transfer switch and
// the rear cockpit's override.
#include "systems/cockpit/radios/uhf_radio.h"

#include <gtest/gtest.h>

#include "systems/cockpit/radios/radio_records.h"
#include "systems/cockpit/radios/uhf_panel.h"
#include "tests/systems/cockpit/radios/radio_doubles.h"

namespace {

using radio_test::g_world;
using radio_test::KeyValues;
using radio_test::L;

// Key event whose values are in hertz, a thousand times the radios' kHz fields: 225000 goes out as
// 225000000.
constexpr std::uint32_t kComSetHz = 67361;
constexpr std::uint32_t kReceiveAll = 66466;

// Lays out 20 presets of four bytes each from offset 0, the manual frequency at 80 and the channel
// at 84; the last four bytes stay zero. Preset i is 300000 + i * 1000 kHz, so a sent value tells
// which channel it came from: channel 3 gives 303000.
std::vector<std::uint8_t> ComtcasFile(std::uint32_t manual, std::uint32_t channel) {
    std::vector<std::uint8_t> bytes(92, 0);
    for (std::uint32_t i = 0; i < 20; ++i) radio_test::Put32(bytes, i * 4, 300000 + i * 1000);
    radio_test::Put32(bytes, 80, manual);
    radio_test::Put32(bytes, 84, channel);
    return bytes;
}

// Cuts a file short to test a partial load. n must not exceed the file's size, or resize would pad
// it with zeros instead.
std::vector<std::uint8_t> Prefix(std::vector<std::uint8_t> bytes, std::size_t n) {
    bytes.resize(n);
    return bytes;
}

// The tests work on the global g_uhfRadio, which the knob functions address by seat: 0 is the
// front, 1 the rear. Knobs act at once, while Frame runs the per-frame update, so a check made
// before the next Frame shows what the knob did by itself.
class UhfRadio : public testing::Test {
protected:
    void SetUp() override {
        radio_test::Reset();
        g_world.files["COMTCAS.kpdx"] = ComtcasFile(225000, 3);
    }
    // One frame of the cockpit chain's two UHF updates, powered.
    void Frame(double now = 1.0) {
        // Supply power is written anew before both updates, so a test changes the power member and
        // the next Frame applies it.
        for (UhfRadioState& r : g_uhfRadio) r.supplyPower = power;
        UpdateUhfRadio(g_uhfRadio[0], now);
        UpdateUhfRadio(g_uhfRadio[1], now);
    }
    // The first frame loads the file and tunes the simulator. Its key events and clicks are
    // dropped here, so that later counts hold just what the test itself caused.
    void Loaded() {
        Frame();
        g_world.keys.clear();
        g_world.clicks.clear();
    }
    UhfRadioState& front = g_uhfRadio[0];
    UhfRadioState& rear = g_uhfRadio[1];
    double power = 28.0;
};

TEST_F(UhfRadio, TheLoadTunesTheSimulatorForTheSeatThatHoldsTheRadio) {
    Frame();
    // The whole list is compared, so order and count matter. Both seats load 225000, yet kComSetHz
    // appears once, for the front seat.
    const std::vector<radio_test::KeyEvent> expected = {
        {kComSetHz, 225000000}, {67362, 243000000}, {66463, 0}, {67362, 243000000}, {66463, 0}};
    EXPECT_EQ(g_world.keys, expected);
    for (int seat = 0; seat < 2; ++seat) {
        EXPECT_EQ(g_uhfRadio[seat].manualKhz, 225000);
        EXPECT_EQ(g_uhfRadio[seat].channel, 3);
        EXPECT_EQ(g_uhfRadio[seat].presetKhz[19], 319000u);
        EXPECT_EQ(g_uhfRadio[seat].initTime, 1.0);
    }
    EXPECT_EQ(L(lvar::UHFCOM_PWR), 1.0);
    EXPECT_EQ(L(lvar::UHFCOM_PWR_R), 1.0);
    EXPECT_EQ(L(lvar::UHFCOM_SQUELCH_R), 1.0);
    EXPECT_EQ(L(lvar::UHFCOMFREQ), 225000.0);
    // The panel variable counts channels from 1, the record from 0: channel 3 shows as 4.
    EXPECT_EQ(L(lvar::UHFCOMCHAN_R), 4.0);
    for (lvar::Index v : {lvar::UHFCOM_VOL, lvar::UHFCOM_VOL_R, lvar::INTER_VOL, lvar::COMM_VOL,
                          lvar::INTER_VOL_R, lvar::COMM_VOL_R})
        EXPECT_EQ(L(v), 50.0) << v;
    Frame(2.0);  // nothing changed: nothing more is sent
    EXPECT_EQ(g_world.keys.size(), expected.size());
}

TEST_F(UhfRadio, AManualFrequencyOutsideTheBandsLoadsAsTheFallback) {
    g_world.files["COMTCAS.kpdx"] = ComtcasFile(150000, 0);
    Frame();
    EXPECT_EQ(KeyValues(kComSetHz), (std::vector<std::uint32_t>{122800000}));
    Frame(2.0);
    EXPECT_EQ(KeyValues(kComSetHz).size(), 1u);
    // The record keeps the file's 150000 as last sent, not the 122800 kHz that went out. The
    // second frame therefore finds no change and does not send the fallback again.
    EXPECT_EQ(front.lastSentKhz, 150000);
}

// Fields load one by one, so a short file still supplies the presets it holds in full. Nine bytes
// give presets 0 and 1 plus one stray byte, and manual and channel keep 225000 and 0. A refused
// channel does not stop the manual frequency of the same file from loading.
TEST_F(UhfRadio, WhatTheFileDoesNotHoldKeepsItsValue) {
    struct Case {
        const char* what;
        std::optional<std::vector<std::uint8_t>> file;
        std::int32_t manual, channel;
        std::uint32_t preset0, preset1;
    } cases[] = {
        {"no file", std::nullopt, 225000, 0, 225000, 0},
        {"two presets", Prefix(ComtcasFile(250000, 7), 9), 225000, 0, 300000, 301000},
        {"channel 20 refused", ComtcasFile(250000, 20), 250000, 0, 300000, 301000},
        {"channel 0xFFFFFFFF refused", ComtcasFile(250000, 0xFFFFFFFFu), 250000, 0, 300000, 301000},
        {"channel 19", ComtcasFile(250000, 19), 250000, 19, 300000, 301000},
    };
    for (const Case& c : cases) {
        // Starts over for each case, since the load has to run again; the file SetUp installs is
        // then replaced or removed.
        SetUp();
        if (c.file)
            g_world.files["COMTCAS.kpdx"] = *c.file;
        else
            g_world.files.clear();
        Frame();
        EXPECT_EQ(front.manualKhz, c.manual) << c.what;
        EXPECT_EQ(front.channel, c.channel) << c.what;
        EXPECT_EQ(front.presetKhz[0], c.preset0) << c.what;
        EXPECT_EQ(front.presetKhz[1], c.preset1) << c.what;
        EXPECT_EQ(L(lvar::UHFCOMCHAN), c.channel + 1.0) << c.what;
    }
}

// The tens, units, tenths and 25 kHz steps wrap within their own digits without a carry: 295000 up
// gives 205000, and 225075 up gives 225000. The hundreds do not wrap but stop at 1 and 9, so
// 199975 down stays 199975.
TEST_F(UhfRadio, TheManualFrequencyKnobsStepTheirDigit) {
    struct Case {
        void (*action)(int);
        std::int32_t from, to;
    } cases[] = {
        {UhfFreqTensDown, 205000, 295000},     {UhfFreqTensUp, 295000, 205000},
        {UhfFreqUnitsDown, 250000, 259000},    {UhfFreqUnitsUp, 259000, 250000},
        {UhfFreqTenthsDown, 250025, 250925},   {UhfFreqTenthsUp, 250925, 250025},
        {UhfFreqStepUp, 225075, 225000},       {UhfFreqStepDown, 225000, 225075},
        {UhfFreqHundredsDown, 299975, 199975}, {UhfFreqHundredsDown, 199975, 199975},
        {UhfFreqHundredsUp, 825000, 925000},   {UhfFreqHundredsUp, 925000, 925000},
    };
    Loaded();
    for (const Case& c : cases) {
        for (int seat = 0; seat < 2; ++seat) {
            g_world.clicks.clear();
            g_uhfRadio[seat].manualKhz = c.from;
            c.action(seat);
            EXPECT_EQ(g_uhfRadio[seat].manualKhz, c.to) << c.from << " seat " << seat;
            // No frame runs in between, so the knob itself must write the panel variable.
            EXPECT_EQ(L(seat == 0 ? lvar::UHFCOMFREQ : lvar::UHFCOMFREQ_R), c.to);
            const std::vector<int> click = {seat == 0 ? 90 : 129};
            // A step held at its limit makes no click.
            EXPECT_EQ(g_world.clicks, c.to != c.from ? click : std::vector<int>{}) << c.from;
        }
    }
}

// In manual mode a step reaches the simulator at once (the front seat holds
// the radio), then the frame has nothing more to send; a frequency outside
// the bands is kept but never sent.
TEST_F(UhfRadio, AManualStepIsSentAtOnceWhenInABand) {
    Loaded();
    UhfFreqUnitsUp(0);
    EXPECT_EQ(KeyValues(kComSetHz), (std::vector<std::uint32_t>{226000000}));
    Frame(2.0);
    EXPECT_EQ(KeyValues(kComSetHz).size(), 1u);
    front.manualKhz = 405000;
    UhfFreqUnitsDown(0);  // 404000: outside
    Frame(3.0);
    // The frequency is recorded as sent although no key event went out. This differs from the
    // load, where a frequency outside the bands sends the fallback.
    EXPECT_EQ(front.lastSentKhz, 404000);
    EXPECT_EQ(KeyValues(kComSetHz).size(), 1u);
    UhfFreqUnitsUp(1);  // the rear seat does not hold the radio
    EXPECT_EQ(KeyValues(kComSetHz).size(), 1u);
    // The inactive seat also records its step as sent, without a key event.
    EXPECT_EQ(rear.lastSentKhz, 226000);
}

TEST_F(UhfRadio, PresetChannelsAndTheChannelKnobsLimits) {
    Loaded();
    UhfModeUp(0);  // preset mode: channel 3's preset
    EXPECT_EQ(KeyValues(kComSetHz), (std::vector<std::uint32_t>{303000000}));
    EXPECT_EQ(g_world.clicks, (std::vector<int>{93}));
    front.channel = 19;
    g_world.clicks.clear();
    UhfChannelUp(0);  // held at 19, no click, but sent again
    EXPECT_EQ(front.channel, 19);
    EXPECT_TRUE(g_world.clicks.empty());
    EXPECT_EQ(KeyValues(kComSetHz).back(), 319000000u);
    EXPECT_EQ(L(lvar::UHFCOMCHAN), 20.0);
    front.channel = 0;
    UhfChannelDown(0);
    EXPECT_EQ(front.channel, 0);
    UhfChannelUp(0);
    // One click for three channel steps: those held at 19 and at 0 were silent, and the step from
    // 0 to 1 clicked.
    EXPECT_EQ(g_world.clicks, (std::vector<int>{91}));
    EXPECT_EQ(KeyValues(kComSetHz).back(), 301000000u);
}

TEST_F(UhfRadio, GuardTunes243AndTurnsReceiveAllOnInPosition2) {
    Loaded();
    UhfModeUp(0);
    UhfModeUp(0);  // guard
    EXPECT_EQ(KeyValues(kComSetHz).back(), 243000000u);
    UhfFunctionUp(0);  // 1 to 2: receive-all on at once
    EXPECT_EQ(KeyValues(kReceiveAll), (std::vector<std::uint32_t>{1}));
    Frame(2.0);  // the simulator's switch is still off: the frame turns it on again
    EXPECT_EQ(KeyValues(kReceiveAll), (std::vector<std::uint32_t>{1, 1}));
    // The key events do not move this variable in the test, so the switch is set by hand to let
    // the frame see receive-all on.
    radio_test::SetAVar(avar::COM_RECIEVE_ALL, unit::Bool, 1.0);
    Frame(3.0);
    EXPECT_EQ(KeyValues(kReceiveAll).size(), 2u);
    UhfFunctionDown(0);  // to 1: off at once
    EXPECT_EQ(KeyValues(kReceiveAll).back(), 0u);
    Frame(4.0);  // found on with the selector at 1: off again
    EXPECT_EQ(KeyValues(kReceiveAll), (std::vector<std::uint32_t>{1, 1, 0, 0}));
    // The two values are channel 3's preset, sent on the way through preset mode, and guard.
    EXPECT_EQ(KeyValues(kComSetHz).size(), 2u);  // guard was sent once
    EXPECT_EQ(L(lvar::UHFCOM_PWR), 1.0);
    EXPECT_EQ(L(lvar::UHFCOM_MODE), 2.0);
}

TEST_F(UhfRadio, WithoutPowerNothingIsSentButTheKnobsStillMove) {
    power = 0.0;
    Frame();
    // Drops whatever the unpowered load sent, so the check below covers the knobs and the second
    // frame.
    g_world.keys.clear();
    UhfFreqUnitsUp(0);
    UhfModeUp(0);
    // The selector passes position 2 here without sending receive-all, because the radio has no
    // power.
    UhfFunctionUp(0);
    UhfFunctionUp(0);
    Frame(2.0);
    EXPECT_TRUE(g_world.keys.empty());
    EXPECT_EQ(L(lvar::UHFCOMFREQ), 226000.0);
    EXPECT_EQ(L(lvar::UHFCOM_PWR), 3.0);
    UhfFunctionUp(0);  // held at 3
    EXPECT_EQ(front.functionSelector, 3);
    power = 28.0;
    Frame(3.0);  // preset mode: channel 3 goes out once powered
    // The mode in force when power returns decides what is sent: the 226000 set by hand while
    // unpowered never goes out.
    EXPECT_EQ(KeyValues(kComSetHz), (std::vector<std::uint32_t>{303000000}));
}

TEST_F(UhfRadio, ThePresetStoreKeepsAManualFrequencyInABand) {
    Loaded();
    UhfPresetStore(0);  // manual mode: nothing
    EXPECT_EQ(front.presetKhz[3], 303000u);
    UhfModeUp(0);
    front.manualKhz = 251500;
    UhfPresetStore(0);
    EXPECT_EQ(front.presetKhz[3], 251500u);
    // Storing into the selected channel retunes at once, without waiting for a frame.
    EXPECT_EQ(KeyValues(kComSetHz).back(), 251500000u);
    front.manualKhz = 140000;
    UhfPresetStore(0);
    EXPECT_EQ(front.presetKhz[3], 251500u);
    EXPECT_EQ(g_world.clicks, (std::vector<int>{93}));  // the store itself never clicks
}

TEST_F(UhfRadio, TheTransferSwitchHandsTheRadioToTheRearSeat) {
    Loaded();
    ComTransferToggle();
    EXPECT_EQ(front.hasCom, 0);
    EXPECT_EQ(rear.hasCom, 1);
    EXPECT_EQ(L(lvar::COMXFER_SW), 1.0);
    EXPECT_EQ(g_world.clicks, (std::vector<int>{54}));
    // The toggle moves hasCom at once, but active follows in the frame's update, so a frame must
    // run before the knobs are tried.
    Frame(2.0);
    EXPECT_EQ(front.active, 0);
    EXPECT_EQ(rear.active, 1);
    UhfFreqUnitsUp(0);
    UhfFreqUnitsUp(1);
    // Both seats step from 225000 to 226000, but one value is sent, as the front no longer holds
    // the radio. The hand-over frame sent no tuning of its own.
    EXPECT_EQ(KeyValues(kComSetHz), (std::vector<std::uint32_t>{226000000}));
    ComTransferToggle();
    EXPECT_EQ(L(lvar::COMXFER_SW), 0.0);
}

TEST_F(UhfRadio, TheOverrideSilencesTheFrontRadioUntilItsFrequencyChangesAgain) {
    Loaded();
    rear.override = 1;
    Frame(2.0);
    EXPECT_EQ(front.active, 0);
    EXPECT_EQ(rear.active, 1);
    UhfFreqUnitsUp(0);  // not sent: the front is not active
    Frame(3.0);
    EXPECT_TRUE(KeyValues(kComSetHz).empty());
    rear.override = 0;
    Frame(4.0);  // active again, but its frequency counts as sent
    EXPECT_EQ(front.active, 1);
    EXPECT_TRUE(KeyValues(kComSetHz).empty());
    UhfFreqUnitsUp(0);
    // The step to 226000 made during the override is never sent; the simulator hears of the front
    // radio again with the next step, to 227000.
    EXPECT_EQ(KeyValues(kComSetHz), (std::vector<std::uint32_t>{227000000}));
}

TEST_F(UhfRadio, VolumeAndSquelch) {
    Loaded();
    // More steps than the range allows: at the 5 per step seen below, ten go from 50 to 100 and
    // the last two are held.
    for (int i = 0; i < 12; ++i) UhfVolumeUp(1);
    EXPECT_EQ(rear.volume, 100);
    EXPECT_EQ(L(lvar::UHFCOM_VOL_R), 100.0);
    UhfVolumeDown(1);
    EXPECT_EQ(L(lvar::UHFCOM_VOL_R), 95.0);
    EXPECT_TRUE(g_world.clicks.empty());
    UhfSquelchToggle(1);
    EXPECT_EQ(L(lvar::UHFCOM_SQUELCH_R), 0.0);
    EXPECT_EQ(g_world.clicks, (std::vector<int>{133}));
}

}  // namespace
