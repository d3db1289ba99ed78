// The VOR/ILS receiver on its records: the load, tuning NAV 2 in BCD from
// the seat that commands it, the panel's knobs and their limits, the
// ident's timing, the bearing, the glide slope with its false lobes, the
// marker beacons' tones and lights, and module stop.
#include "systems/cockpit/radios/nav_receiver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/radios/nav_geometry.h"
#include "systems/cockpit/radios/nav_panel.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/cockpit/radios/radio_sounds.h"
#include "tests/systems/cockpit/radios/radio_doubles.h"

namespace {

using radio_test::FakeSound;
using radio_test::g_world;
using radio_test::KeyValues;
using radio_test::L;
using radio_test::SetAVar;

// Event id under which the receiver's tuning shows up in g_world.keys. Its value is the frequency
// in BCD, one decimal digit to each four bits, so 110.30 MHz, held as 11030, arrives as 0x11030.
constexpr std::uint32_t kNav2Set = 65709;
// An eighth of a second is exact in binary, so adding it up frame after frame gathers no rounding
// error and the ident's times can be worked out in whole frames.
constexpr double kDt = 0.125;
constexpr double kDegree = 0.017453292519943295;
constexpr const char* kOuter = "Sound\\OUTERMK.wav";
constexpr const char* kMiddle = "Sound\\MIDDMK.wav";
constexpr const char* kInner = "Sound\\INNERMK.wav";

// Builds a 12-byte settings file: the 32-bit value 1 at offset 0, zeros at 4, and at 8 the
// frequency in hundredths of a MHz.
std::vector<std::uint8_t> NavradFile(std::uint32_t frequency) {
    std::vector<std::uint8_t> bytes(12, 0);
    radio_test::Put32(bytes, 0, 1);
    radio_test::Put32(bytes, 8, frequency);
    return bytes;
}

// Drives the receiver one frame at a time on a clock of its own. Tests change the doubles or the
// members below between frames and then look at the record, the key events and the sounds.
class NavReceiver : public testing::Test {
protected:
    // The file goes in after Reset, because Reset replaces the whole of g_world, its files
    // included.
    void SetUp() override {
        radio_test::Reset();
        g_world.files["NAVRAD.kpdx"] = NavradFile(11030);
    }
    // Power is copied into the record before each update, so a change to the member takes effect
    // at the next frame. The clock moves on after the update, which leaves now holding the time of
    // the frame to come.
    void Frame() {
        g_navReceiver.supplyPower = power;
        UpdateNavReceiver(now);
        now += kDt;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Index 2 selects the NAV 2 radio. The ident is a string, so it reaches the receiver through
    // the calculator code double and not through a numeric variable.
    void Station(const char* ident) {
        SetAVar(avar::NAV_HAS_NAV, unit::Bool, 1.0, 2);
        g_world.navIdent = ident;
    }
    void Localizer() {
        Station("ISEA");
        SetAVar(avar::NAV_HAS_LOCALIZER, unit::Bool, 1.0, 2);
    }
    // The times of the ident sound's plays, by frame.
    std::vector<double> IdentPlays(int frames) {
        // A frame counts as a play when the newest in-memory sound has more recorded plays than
        // when last looked at. The time is taken before Frame, which advances the clock. Frames
        // before the ident sound exists are skipped, as there may be no in-memory sound to look at
        // yet.
        std::vector<double> times;
        for (int i = 0; i < frames; ++i) {
            const double t = now;
            Frame();
            if (g_navReceiver.identSound == nullptr) continue;
            FakeSound* s = radio_test::MemorySounds().back();
            if (s->plays.size() > playsSeen) times.push_back(t);
            playsSeen = s->plays.size();
        }
        return times;
    }
    // Refers to the global record. Reset assigns to that record in place, so the reference holds
    // across resets within a test.
    NavReceiverState& nav = g_navReceiver;
    double now = 10.0;
    double power = 28.0;
    // Plays already counted. It is kept between calls of IdentPlays, so a second call would not
    // report the earlier plays again.
    std::size_t playsSeen = 0;
};

// One file frequency fills both seats, and the first update also opens the marker tones.
TEST_F(NavReceiver, TheLoadTakesTheFileAndTunesNav2InBcd) {
    Frame();
    EXPECT_EQ(nav.frequency[0], 11030u);
    EXPECT_EQ(nav.frequency[1], 11030u);
    EXPECT_EQ(nav.navVolume[1], 50);
    EXPECT_EQ(nav.markerVolume[0], 50);
    EXPECT_EQ(KeyValues(kNav2Set), (std::vector<std::uint32_t>{0x11030}));
    for (lvar::Index v : {lvar::ILS_VOL, lvar::ILS_VOL_R, lvar::MKR_VOL, lvar::MKR_VOL_R, lvar::NAV_ILS_VOL,
                          lvar::NAV_ILS_VOL_R, lvar::NAV_MB_VOL, lvar::NAV_MB_VOL_R})
        EXPECT_EQ(L(v), 50.0) << v;
    EXPECT_EQ(L(lvar::NAV_FREQ_R), 11030.0);
    for (const char* f : {kOuter, kMiddle, kInner}) EXPECT_NE(radio_test::SoundOf(f), nullptr) << f;
    // A second frame with nothing changed must not send the frequency again, so the count stays at
    // one.
    Frame();
    EXPECT_EQ(KeyValues(kNav2Set).size(), 1u);
}

// Volume 0 means the receiver is off. A frequency tuned meanwhile waits, and turning the volume up
// sends just the latest one: 10810 plus one 5 step goes out as 0x10815.
TEST_F(NavReceiver, WithoutTheFilesItStartsOffOn10810) {
    // Removes the settings file that SetUp put in place.
    g_world.files.clear();
    g_world.readyToFly = false;
    Frames(2);
    EXPECT_EQ(nav.frequency[0], 10810u);
    EXPECT_EQ(nav.navVolume[0], 0);
    EXPECT_EQ(nav.toneLevel, 0);
    EXPECT_TRUE(g_world.keys.empty());  // off: nothing is sent
    NavFreqKhzUp(0);
    Frame();
    EXPECT_TRUE(g_world.keys.empty());
    NavAudioVolumeUp(0);  // on: the pending frequency goes out
    Frame();
    EXPECT_EQ(KeyValues(kNav2Set), (std::vector<std::uint32_t>{0x10815}));
}

// A step that would pass a limit is refused whole, not cut to the limit: 11750 + 100 = 11850 lies
// above 11795, so the frequency stays 11750, while 11695 + 100 lands on 11795 exactly.
TEST_F(NavReceiver, TheFrequencyKnobsStayWithin108And11795) {
    struct Case {
        void (*action)(int);
        std::uint32_t from, to;
        lvar::Index knob, knobRear;
        int slot;
    } cases[] = {
        {NavFreqMhzUp, 11750, 11750, lvar::NAV_FREQ_KN100, lvar::NAV_FREQ_KN100_R, 103},
        {NavFreqMhzUp, 11695, 11795, lvar::NAV_FREQ_KN100, lvar::NAV_FREQ_KN100_R, 103},
        {NavFreqMhzDown, 10850, 10850, lvar::NAV_FREQ_KN100, lvar::NAV_FREQ_KN100_R, 103},
        {NavFreqMhzDown, 10900, 10800, lvar::NAV_FREQ_KN100, lvar::NAV_FREQ_KN100_R, 103},
        {NavFreqKhzUp, 11795, 11795, lvar::NAV_FREQ_KN5, lvar::NAV_FREQ_KN5_R, 104},
        {NavFreqKhzUp, 11790, 11795, lvar::NAV_FREQ_KN5, lvar::NAV_FREQ_KN5_R, 104},
        {NavFreqKhzDown, 10800, 10800, lvar::NAV_FREQ_KN5, lvar::NAV_FREQ_KN5_R, 104},
        {NavFreqKhzDown, 10805, 10800, lvar::NAV_FREQ_KN5, lvar::NAV_FREQ_KN5_R, 104},
    };
    // Runs parallel to cases by index, so a new case needs its direction here at the same place.
    const bool up[] = {true, true, false, false, true, true, false, false};
    for (int seat = 0; seat < 2; ++seat) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            radio_test::Reset();
            const lvar::Index knob = seat == 0 ? c.knob : c.knobRear;
            // Starting the knob at 9 for an upward turn and at 0 for a downward one makes it wrap
            // every time, 9 to 0 or 0 to 9.
            g_world.lvars[knob] = up[i] ? 9.0 : 0.0;
            nav.frequency[seat] = c.from;
            c.action(seat);
            EXPECT_EQ(nav.frequency[seat], c.to) << i << " seat " << seat;
            EXPECT_EQ(L(seat == 0 ? lvar::NAV_FREQ : lvar::NAV_FREQ_R), c.to);
            // The rear panel's sounds lie 39 slots above the front's: 103 becomes 142 and 104
            // becomes 143. A refused step makes no sound.
            const std::vector<int> click = {c.slot + 39 * seat};
            EXPECT_EQ(g_world.clicks, c.to != c.from ? click : std::vector<int>{}) << i;
            EXPECT_EQ(L(knob), up[i] ? 0.0 : 9.0) << i;  // the knob turns, refused or not
        }
    }
}

TEST_F(NavReceiver, TheCommandingSeatTunesTheReceiver) {
    Frame();
    // The front seat commands at this point, so a change to the rear frequency sends nothing until
    // the transfer switch is moved.
    nav.frequency[1] = 11170;
    Frame();
    EXPECT_EQ(KeyValues(kNav2Set).size(), 1u);
    NavTransferToggle();
    EXPECT_EQ(L(lvar::NAVXFER_SW), 1.0);
    EXPECT_EQ(g_world.clicks, (std::vector<int>{55}));
    Frame();
    EXPECT_EQ(KeyValues(kNav2Set).back(), 0x11170u);
    // The switch goes back to the front, but the override keeps the rear in command. The tuned
    // frequency is therefore still 11170 and no third event follows; once the override ends, the
    // front's 11030 goes out.
    NavTransferToggle();
    nav.override = 1;  // the rear cockpit takes over whatever the switch says
    Frame();
    EXPECT_EQ(KeyValues(kNav2Set).size(), 2u);
    nav.override = 0;
    Frame();
    EXPECT_EQ(KeyValues(kNav2Set).back(), 0x11030u);
}

// Tuned at t, the ident restarts one frame later; strictly more than 30
// seconds after its restart time (2 seconds ago) it plays, then again
// strictly more than 30 seconds after that.
TEST_F(NavReceiver, TheIdentPlaysTwoSecondsAfterTuningThenEvery30Seconds) {
    Station("SEA");
    const double tuned = now;
    // 65 seconds are 520 frames, starting at 10.0. The plays fall at 12.25, 42.375 and 72.5, and a
    // fourth would come after the last frame.
    const std::vector<double> plays = IdentPlays(static_cast<int>(65.0 / kDt));
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_DOUBLE_EQ(plays[0], tuned + kDt + 2.0 + kDt);
    EXPECT_DOUBLE_EQ(plays[1], plays[0] + 30.0 + kDt);
    EXPECT_DOUBLE_EQ(plays[2], plays[1] + 30.0 + kDt);
    FakeSound* ident = radio_test::MemorySounds().back();
    // Level trunc(powf(50 x 50 x 0.01, 0.3) x 25.13) = 66: 34 dB down.
    EXPECT_EQ(ident->plays[0], -3400);
    EXPECT_FALSE(ident->loop);
    EXPECT_EQ(ident->volume, -3400);
    // With the eye outside the cockpit the volume of the sound drops to -20000 at the next update,
    // without waiting for another play.
    g_world.shared.eyeInCockpit = 0;
    Frame();
    EXPECT_EQ(ident->volume, -20000);
}

TEST_F(NavReceiver, ANewIdentReplacesTheSound) {
    Station("IT");
    Frames(40);
    ASSERT_EQ(radio_test::MemorySounds().size(), 1u);
    // Stays readable after the receiver releases the sound, since the double only marks it and
    // g_world keeps the object until the next Reset.
    FakeSound* first = radio_test::MemorySounds()[0];
    // The image is a 44-byte WAV header and then 4410 x 4 bytes for each Morse unit. An empty
    // ident leaves only the 4 closing units, 4410 x 4 x 4 = 70560 bytes.
    EXPECT_EQ(first->image.size(), 44u + 4410u * 4u * 16u);  // I 4 + 2, T 4 + 2, then 4: 16 units
    g_world.navIdent = "";
    Frame();
    ASSERT_EQ(radio_test::MemorySounds().size(), 2u);
    EXPECT_TRUE(first->released);
    EXPECT_EQ(radio_test::MemorySounds()[1]->image.size(), 44u + 70560u);  // silence only
    g_world.navIdent = "ABCDEFGHIJKLMNOPQRS";
    Frame();
    EXPECT_STREQ(nav.ident, "ABCDEFGHIJKLMNOP");  // cut to its 16 characters
}

TEST_F(NavReceiver, TheBearingIsMagneticAndTheDistanceNeedsDme) {
    Station("SEA");
    SetAVar(avar::NAV_RADIAL, unit::Degrees, 123.0, 2);
    SetAVar(avar::NAV_RELATIVE_BEARING_TO_STATION, unit::Degrees, 30.0, 2);
    SetAVar(avar::PLANE_HEADING_DEGREES_MAGNETIC, unit::Degrees, 350.0);
    SetAVar(avar::NAV_DME, unit::Nmiles, 12.5, 2);
    Frame();
    EXPECT_EQ(nav.radial, 123.0);
    // Relative bearing plus magnetic heading, brought back into the circle: 30 + 350 = 380, which
    // is 20.
    EXPECT_EQ(nav.bearing, 20.0);
    // The distance variable already holds 12.5, but it is not taken while the station reports no
    // DME.
    EXPECT_EQ(nav.dme, 0.0);
    SetAVar(avar::NAV_HAS_DME, unit::Bool, 1.0, 2);
    Frame();
    EXPECT_EQ(nav.hasDme, 1);
    EXPECT_EQ(nav.dme, 12.5);
    power = 0.0;  // off: every output keeps its value
    SetAVar(avar::NAV_DME, unit::Nmiles, 3.0, 2);
    Frame();
    EXPECT_EQ(nav.dme, 12.5);
}

// The aircraft 5 NM south of the transmitter on a course of 0 degrees, at
// the height that puts it e degrees above a 3-degree path.
class GlideSlope : public NavReceiver {
protected:
    void SetUp() override {
        NavReceiver::SetUp();
        Localizer();
        SetAVar(avar::NAV_HAS_GLIDE_SLOPE, unit::Bool, 1.0, 2);
        SetAVar(avar::NAV_GS_FLAG, unit::Bool, 1.0, 2);
        SetAVar(avar::NAV_RAW_GLIDE_SLOPE, unit::Degrees, 3.0, 2);
        SetAVar(avar::NAV_LOCALIZER, unit::Degrees, 0.0, 2);
        SetAVar(avar::NAV_RADIAL_ERROR, unit::Degrees, -0.7, 2);
        // The transmitter's position is written straight into the record, in degrees and metres,
        // while the aircraft's variables are in radians and feet.
        nav.gsLatitude = 47.5;
        nav.gsLongitude = -122.3;
        nav.gsAltitude = 100.0;
        // Five minutes of latitude are about 5 nautical miles, and the equal longitudes put the
        // aircraft due south.
        const double lat = (47.5 - 5.0 / 60.0) * kDegree;
        SetAVar(avar::PLANE_LATITUDE, unit::Radians, lat);
        SetAVar(avar::PLANE_LONGITUDE, unit::Radians, -122.3 * kDegree);
        // Uses the receiver's own distance function, so the heights made from it agree with the
        // distance the receiver finds.
        distanceFt = GreatCircleDistanceNm(lat, -122.3 * kDegree, 47.5 * kDegree, -122.3 * kDegree) *
                     6076.115485564304;
    }
    void Above(double e) {
        // Adds the transmitter's 100 m, as feet, to the height of the path at this distance. For e
        // = 0.5 that is about 30380 x tan(3.5 degrees) + 328, near 2186 ft.
        const double h = distanceFt * std::tan((3.0 + e) * kDegree) + 100.0 / 0.3048;
        SetAVar(avar::PLANE_ALTITUDE, unit::Ft, h);
        Frame();
    }
    double distanceFt = 0.0;
};

TEST_F(GlideSlope, TheFalseLobesShowAsTheTablePutsThem) {
    struct Case {
        double e;
        std::uint8_t valid;
        double deviation, angle;
    } cases[] = {
        {0.5, 1, 0.5, 3.0},  {-1.25, 1, -1.25, 3.0}, {6.5, 1, 0.5, 3.0},
        {5.0, 1, -1.0, 3.0}, {12.25, 1, 0.25, 3.0},  {9.0, 0, 0.0, 0.0},
        {14.0, 1, 2.0, 3.0}, {20.0, 0, 2.0, 3.0},    {3.0, 0, 2.0, 3.0},
    };
    Frame();  // the localizer course of the previous frame: 0
    for (const Case& c : cases) {
        Above(c.e);
        EXPECT_EQ(nav.gsValid, c.valid) << c.e;
        EXPECT_NEAR(nav.gsDeviation, c.deviation, 1e-6) << c.e;
        EXPECT_EQ(nav.gsAngle, c.angle) << c.e;
    }
    EXPECT_EQ(nav.radialError, -0.7);
    // Dropping the flag clears all three outputs, although 0.5 degrees was a valid position above.
    SetAVar(avar::NAV_GS_FLAG, unit::Bool, 0.0, 2);
    Above(0.5);
    EXPECT_EQ(nav.gsValid, 0);
    EXPECT_EQ(nav.gsDeviation, 0.0);
    EXPECT_EQ(nav.gsAngle, 0.0);
}

TEST_F(GlideSlope, WithoutALocalizerTheGlideSlopeOutputsAreZero) {
    Frame();
    Above(0.5);
    EXPECT_EQ(nav.gsValid, 1);
    SetAVar(avar::NAV_HAS_LOCALIZER, unit::Bool, 0.0, 2);
    Frame();
    EXPECT_EQ(nav.gsValid, 0);
    EXPECT_EQ(nav.gsDeviation, 0.0);
    EXPECT_EQ(nav.radialError, 0.0);
}

// SetUp ends with a frame so that the tones are open before Over looks for them.
class MarkerBeacons : public NavReceiver {
protected:
    void SetUp() override {
        NavReceiver::SetUp();
        Localizer();
        Frame();
    }
    // Sets the play position of each open tone before the frame, because the lights follow that
    // position and the double never advances it by itself.
    void Over(int beacon, std::uint32_t position) {
        SetAVar(avar::MARKER_BEACON_STATE, unit::Enum, beacon);
        for (const char* f : {kOuter, kMiddle, kInner})
            if (FakeSound* s = radio_test::SoundOf(f)) s->position = position;
        Frame();
    }
    float FrontLight() { return g_lightTable.values[43]; }
    float RearLight() { return g_lightTable.records[46].brightness; }
};

// The positions sit on either side of the keying edges. The outer light is lit up to 8379 and dark
// from 8380, and the pattern repeats at 11025. The middle one has a long lit stretch up to 6945
// and a short one from 9261 to 11686.
TEST_F(MarkerBeacons, TheLightsBlinkWithTheTonesKeying) {
    struct Case {
        int beacon;
        std::uint32_t position;
        bool lit;
    } cases[] = {
        {1, 0, true},      {1, 8379, true},  {1, 8380, false}, {1, 11024, false}, {1, 11025 + 100, true},
        {2, 6945, true},   {2, 6946, false}, {2, 9260, false}, {2, 9261, true},   {2, 11686, true},
        {2, 11687, false}, {2, 14000, true}, {3, 1874, true},  {3, 1875, false},  {3, 3748, true},
    };
    for (const Case& c : cases) {
        Over(c.beacon, c.position);
        EXPECT_EQ(FrontLight(), c.lit ? 1.0f : 0.0f) << c.beacon << " " << c.position;
        EXPECT_EQ(g_lightTable.values[46], c.lit ? 1.0f : 0.0f) << c.beacon << " " << c.position;
        EXPECT_EQ(RearLight(), c.lit ? 1.0f : 0.0f) << c.beacon << " " << c.position;
    }
    g_lightRedraw.counter[0] = 0;
    Over(0, 0);
    EXPECT_EQ(FrontLight(), 0.0f);
    EXPECT_EQ(g_lightRedraw.counter[0], 2);
}

TEST_F(MarkerBeacons, TheBeaconOverheadLoopsItsToneAndTheOthersStop) {
    Over(1, 0);
    // Fetched once and kept, so that the later checks look at the same sound after it has stopped.
    FakeSound* outer = radio_test::SoundOf(kOuter);
    ASSERT_NE(outer, nullptr);
    EXPECT_TRUE(outer->playing);
    EXPECT_TRUE(outer->loop);
    EXPECT_EQ(outer->plays, (std::vector<std::int32_t>{-3400}));  // level 66 from 50 and 50
    EXPECT_EQ(outer->volume, -3400);
    Over(1, 500);
    EXPECT_EQ(outer->plays.size(), 1u);  // playing already
    outer->position = 700;
    // Over puts 700 on every tone before the update, so the 0 expected below can only come from
    // the receiver rewinding the stopped tone.
    Over(2, 700);
    EXPECT_FALSE(outer->playing);
    EXPECT_EQ(outer->position, 0u);  // rewound
    EXPECT_TRUE(radio_test::SoundOf(kMiddle)->playing);
    Over(0, 0);
    EXPECT_FALSE(radio_test::SoundOf(kMiddle)->playing);
}

// Every marker volume from 5 up is heard at its level, 0 is silent; outside
// the cockpit view the tone plays muted and the lights still blink.
TEST_F(MarkerBeacons, TheMarkerVolumeKnobSetsTheLevel) {
    // The level is trunc(powf(volume x knob x 0.01, 0.3) x 25.13), and each step below 100 takes
    // off 1 dB. Volume 5 with knob 50 gives 2.5 and level 33, so -6700; 100 with 100 gives level
    // 100, so 0.
    struct Case {
        std::int32_t volume;
        double knob;
        std::int32_t kitVolume;
    } cases[] = {{0, 50.0, -10000}, {5, 50.0, -6700}, {50, 50.0, -3400}, {100, 100.0, 0}, {50, 0.0, -10000}};
    for (const Case& c : cases) {
        nav.markerVolume[0] = c.volume;
        g_world.lvars[lvar::MKR_VOL] = c.knob;
        Over(3, 0);
        EXPECT_EQ(radio_test::SoundOf(kInner)->volume, c.kitVolume) << c.volume << " " << c.knob;
    }
    g_world.shared.eyeInCockpit = 0;
    Over(3, 0);
    EXPECT_EQ(radio_test::SoundOf(kInner)->volume, -20000);
    EXPECT_EQ(FrontLight(), 1.0f);
}

TEST_F(MarkerBeacons, TonesStopWhenTheReceiverStopsHearingThem) {
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so the fixture and its
        // protected power member are passed in as arguments.
        void (*cut)(NavReceiver&, double&);
    } cases[] = {
        {"power lost", [](NavReceiver&, double& p) { p = 0.0; }},
        {"volume at 0", [](NavReceiver&, double&) { g_navReceiver.navVolume[0] = 0; }},
        {"localizer lost",
         [](NavReceiver&, double&) { SetAVar(avar::NAV_HAS_LOCALIZER, unit::Bool, 0.0, 2); }},
    };
    for (const Case& c : cases) {
        // Power must be back before SetUp, whose own frame has to run powered; the first case
        // leaves it at 0.
        power = 28.0;
        SetUp();
        Over(1, 0);
        ASSERT_TRUE(radio_test::SoundOf(kOuter)->playing) << c.what;
        c.cut(*this, power);
        Frame();
        EXPECT_FALSE(radio_test::SoundOf(kOuter)->playing) << c.what;
        EXPECT_EQ(FrontLight(), 0.0f) << c.what;
        EXPECT_EQ(RearLight(), 0.0f) << c.what;
    }
}

TEST_F(MarkerBeacons, ABeaconWithoutItsSoundIsSilentAndDark) {
    radio_test::Reset();
    // The middle tone is missing from the list, so its OpenWav gives null. Reset has also wiped
    // the station, hence the second call of Localizer.
    g_world.soundFiles = {kOuter, kInner};
    Localizer();
    Frame();
    Over(1, 0);
    EXPECT_EQ(FrontLight(), 1.0f);
    Over(2, 0);
    EXPECT_EQ(FrontLight(), 0.0f);
    EXPECT_EQ(nav.middleSound, nullptr);
}

// The handlers act at once, without a frame. The switch flips whichever value its second argument
// has, and the volume knobs add no click to the two it made.
TEST_F(NavReceiver, TheMarkerTestSwitchTogglesAtEveryCall) {
    NavMarkerTestToggle(1, false);
    EXPECT_EQ(L(lvar::NAV_MB_TEST_R), 1.0);
    NavMarkerTestToggle(1, true);
    EXPECT_EQ(L(lvar::NAV_MB_TEST_R), 0.0);
    EXPECT_EQ(g_world.clicks, (std::vector<int>{141, 141}));
    for (int i = 0; i < 25; ++i) MarkerVolumeUp(0);
    EXPECT_EQ(L(lvar::NAV_MB_VOL), 100.0);
    NavAudioVolumeDown(1);
    EXPECT_EQ(L(lvar::NAV_ILS_VOL_R), 0.0);
    EXPECT_EQ(g_world.clicks.size(), 2u);
}

// Module stop releases the ident and the three tones; the next module
// start's first update opens the tones again and sounds the ident again.
TEST_F(NavReceiver, AfterModuleStopTheReceiverLoadsAgain) {
    Station("SEA");
    // 3.75 seconds, enough for the ident to be made and played once before the release.
    Frames(30);
    ReleaseRadioSounds();
    for (const auto& s : g_world.sounds) EXPECT_TRUE(s->released);
    EXPECT_EQ(nav.identSound, nullptr);
    EXPECT_EQ(nav.innerSound, nullptr);
    Frame();
    EXPECT_NE(radio_test::SoundOf(kOuter), nullptr);
    ASSERT_NE(nav.identSound, nullptr);
    // Released sounds are still listed, so the two are the old ident and the new one.
    EXPECT_EQ(radio_test::MemorySounds().size(), 2u);
}

}  // namespace
