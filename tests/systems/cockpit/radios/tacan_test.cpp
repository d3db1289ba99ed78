// The TACAN on its records: the load and the station file, the nearest
// station of the channel and band, the cone of silence, the radio horizon,
// masking by terrain, radial, bearing and slant range by mode, the ident,
// the lamps and the control heads.
#include "systems/cockpit/radios/tacan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/radios/nav_geometry.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/cockpit/radios/radio_sounds.h"
#include "systems/cockpit/radios/tacan_panel.h"
#include "systems/cockpit/radios/tacan_station_file.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "tests/systems/cockpit/radios/radio_doubles.h"

namespace {

using radio_test::FakeSound;
using radio_test::g_world;
using radio_test::L;
using radio_test::SetAVar;

// Seconds a frame. An eighth is exact in binary, so the summed clock carries no rounding and the
// ident's times can be compared closely.
constexpr double kDt = 0.125;
constexpr double kDegree = 0.017453292519943295;
constexpr double kLat = 47.0;
constexpr double kLon = -122.0;

// Positions in degrees, elevation in metres; band 0 is X and 1 is Y.
struct StationSpec {
    const char* ident;
    double lat, lon, elevation;
    std::uint32_t channel, band;
};

// Builds a station file: a 20-byte header with the count at 16, then 96 bytes a station. The count
// is given apart from the list so that the two can disagree. Bytes not set here stay 0xAB, so a
// read at a wrong offset does not pass for a zero.
std::vector<std::uint8_t> StationFile(const std::vector<StationSpec>& stations, std::int32_t count) {
    std::vector<std::uint8_t> bytes(20 + 96 * stations.size(), 0xAB);
    radio_test::Put32(bytes, 16, static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const StationSpec& s = stations[i];
        const std::size_t at = 20 + 96 * i;
        std::memset(bytes.data() + at, 0, 16);
        // An ident of 16 characters or more fills the field and leaves no terminating zero; a
        // shorter one keeps the zeros set before.
        std::memcpy(bytes.data() + at, s.ident, std::min<std::size_t>(16, std::strlen(s.ident)));
        radio_test::Put64(bytes, at + 48, s.lat);
        radio_test::Put64(bytes, at + 56, s.lon);
        radio_test::Put64(bytes, at + 64, s.elevation);
        radio_test::Put32(bytes, at + 80, s.channel);
        radio_test::Put32(bytes, at + 84, s.band);
    }
    return bytes;
}

std::vector<std::uint8_t> StationFile(const std::vector<StationSpec>& stations) {
    return StationFile(stations, static_cast<std::int32_t>(stations.size()));
}

// Twelve bytes, the channel in the first word and the band in the second.
std::vector<std::uint8_t> NavradFile(std::int32_t channel, std::int32_t band) {
    std::vector<std::uint8_t> bytes(12, 0);
    radio_test::Put32(bytes, 0, static_cast<std::uint32_t>(channel));
    radio_test::Put32(bytes, 4, static_cast<std::uint32_t>(band));
    radio_test::Put32(bytes, 8, 10810);
    return bytes;
}

// A set and a station both on 17X, close enough to be received in the first frame. The first
// UpdateTacan() after Reset() loads the files, so a test that wants others must replace them
// before its first Frame().
class Tacan : public testing::Test {
protected:
    void SetUp() override {
        radio_test::Reset();
        g_world.files["NAVRAD.kpdx"] = NavradFile(17, 0);
        g_world.files["tcn.ktd"] = StationFile({{"SEA", kLat, kLon, 100.0, 17, 0}});
        Aircraft(kLat, kLon + 0.5, 3048.0);  // about 20 NM east at 10000 ft
    }
    // Takes degrees and metres; the simulation variables get radians and metres.
    void Aircraft(double latDeg, double lonDeg, double altitudeM) {
        SetAVar(avar::PLANE_LATITUDE, unit::Radians, latDeg * kDegree);
        SetAVar(avar::PLANE_LONGITUDE, unit::Radians, lonDeg * kDegree);
        SetAVar(avar::PLANE_ALTITUDE, unit::Meters, altitudeM);
    }
    // The aircraft at a distance (NM) due east of the station.
    void EastOfStation(double nm, double altitudeM) {
        // At 47 degrees north a degree of longitude is 60 x cos 47 = 40.9 NM.
        Aircraft(kLat, kLon + nm / (60.0 * std::cos(kLat * kDegree)), altitudeM);
    }
    void Frame() {
        // Both supplies are set anew in each frame, so a test with only one of them must call
        // UpdateTacan() itself. The clock moves on after the update: the first frame runs at 5.0.
        tacan.supplyPowerA = tacan.supplyPowerB = power;
        UpdateTacan(now);
        now += kDt;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // The times of the frames in which the ident sound played.
    std::vector<double> IdentPlays(int frames) {
        std::vector<double> times;
        for (int i = 0; i < frames; ++i) {
            // The time is kept before Frame() moves the clock on. A play shows as a longer list of
            // the newest memory sound; without an ident sound the count before is 0, so a sound
            // made and played within the frame would count too.
            const double at = now;
            const std::size_t before = tacan.identSound ? radio_test::MemorySounds().back()->plays.size() : 0;
            Frame();
            if (tacan.identSound && radio_test::MemorySounds().back()->plays.size() > before)
                times.push_back(at);
        }
        return times;
    }
    // The global record that UpdateTacan() and the panel actions work on; SetUp() makes it fresh
    // for each test.
    TacanState& tacan = g_tacan;
    double now = 5.0;
    double power = 28.0;
};

TEST_F(Tacan, TheLoadTakesTheChannelFromTheFileAndTheStationTable) {
    // One frame does it all: the files are loaded, the station is found and received.
    Frame();
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(tacan.mode[s], 2);
        EXPECT_EQ(tacan.channel[s], 17);
        EXPECT_EQ(tacan.band[s], 0);
        EXPECT_EQ(tacan.volume[s], 50.0f);
    }
    EXPECT_EQ(tacan.toneLevel, 66);  // 0.5 x 50 after the load's 81
    for (lvar::Index v : {lvar::NAV_VOL, lvar::NAV_VOL_R, lvar::TCN_VOL, lvar::TCN_VOL_R})
        EXPECT_EQ(L(v), 50.0);
    EXPECT_EQ(L(lvar::TCN_CHAN_R), 17.0);
    EXPECT_EQ(L(lvar::TCN_PWR), 2.0);
    ASSERT_EQ(tacan.stationTable.size(), 1u);
    EXPECT_STREQ(tacan.stationTable[0].ident, "SEA");
    EXPECT_EQ(tacan.stationTable[0].elevation, 100.0);
    EXPECT_EQ(tacan.received, 1);
}

TEST_F(Tacan, WithoutTheFilesItStartsOffOnChannel1X) {
    g_world.files.clear();
    g_world.readyToFly = false;
    Frame();
    EXPECT_EQ(tacan.mode[0], 0);
    EXPECT_EQ(tacan.channelInUse, 1);
    EXPECT_EQ(tacan.volume[1], 0.0f);
    EXPECT_EQ(L(lvar::TCN_CHAN), 1.0);
    // On, but with an empty station table: the bearing is 0, not the 90 seen when a station is in
    // the table but cannot be received.
    TacanModeUp(0);
    Frame();
    EXPECT_EQ(tacan.received, 0);
    EXPECT_EQ(tacan.bearing, 0.0);
}

// The table holds what the file holds, whatever its count says; an ident
// without its terminating zero is cut to 15 characters.
TEST(TacanStationFile, TheTableIsSizedByTheFile) {
    // The first ident has 16 characters, one more than fit beside a terminating zero.
    const std::vector<StationSpec> three = {
        {"ABCDEFGHIJKLMNOP", 1.0, 2.0, 3.0, 4, 1}, {"B", 5.0, 6.0, 7.0, 8, 0}, {"C", 9.0, 10.0, 11.0, 12, 0}};
    // The result is the smaller of the count and the whole records present. With 20 + 2 x 96 + 95
    // bytes the third record lacks one byte, so a count of 3 gives 2. A count of zero or less, or
    // a file shorter than its header, gives none.
    struct Case {
        std::int32_t count;
        std::size_t keep;  // bytes of the file
        std::size_t stations;
    } cases[] = {{3, 20 + 3 * 96, 3}, {100, 20 + 3 * 96, 3}, {3, 20 + 2 * 96 + 95, 2},
                 {2, 20 + 3 * 96, 2}, {0, 20 + 3 * 96, 0},   {-5, 20 + 3 * 96, 0},
                 {3, 19, 0}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = StationFile(three, c.count);
        // StationFile() writes all three records whatever the count; the cut shortens the file
        // from its end.
        bytes.resize(c.keep);
        const std::vector<TacanStation> table = ParseTacanStationFile(bytes.data(), bytes.size());
        EXPECT_EQ(table.size(), c.stations) << c.count << " " << c.keep;
    }
    const std::vector<std::uint8_t> bytes = StationFile(three);
    const std::vector<TacanStation> table = ParseTacanStationFile(bytes.data(), bytes.size());
    EXPECT_STREQ(table[0].ident, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(table[0].latitude, 1.0);
    EXPECT_EQ(table[0].longitude, 2.0);
    EXPECT_EQ(table[0].elevation, 3.0);
    EXPECT_EQ(table[0].channel, 4u);
    EXPECT_EQ(table[0].band, 1u);
    EXPECT_STREQ(table[2].ident, "C");
}

TEST_F(Tacan, RadialBearingAndSlantRangeAreMagnetic) {
    // Answers 15 only for the station's exact position in degrees, so the radial comes out right
    // only if the variation is asked for there. The aircraft's own is 16, so that mixing up the
    // two would show.
    g_world.magvar = [](double lat, double lon, double) { return lat == kLat && lon == kLon ? 15.0f : 0.0f; };
    SetAVar(avar::MAGVAR, unit::Degrees, 16.0);
    EastOfStation(30.0, 3048.0);
    Frame();
    const double sLat = kLat * kDegree, sLon = kLon * kDegree;
    // The position is read back from the record, so that the expected values start from the same
    // numbers as the set's.
    const double aLat = tacan.aircraftLatitude, aLon = tacan.aircraftLongitude;
    EXPECT_EQ(tacan.received, 1);
    EXPECT_NEAR(tacan.radial, InitialBearingDeg(sLat, sLon, aLat, aLon) - 15.0, 1e-9);
    // Along the parallel the great circle sets out a little north of east, at about 89.7 degrees
    // true; less 15 that is 74.7.
    EXPECT_NEAR(tacan.radial, 74.8, 0.1);
    // The bearing is taken at the aircraft and so has the aircraft's variation removed.
    EXPECT_NEAR(tacan.bearing, InitialBearingDeg(aLat, aLon, sLat, sLon) - 16.0, 1e-9);
    EXPECT_EQ(tacan.dme, SlantRangeNm(sLat, sLon, 100.0, aLat, aLon, 3048.0));
    EXPECT_NEAR(tacan.dme, 30.0, 0.05);
    EXPECT_EQ(tacan.dmeValid, 1);
}

// Receive measures no distance; the air-to-air positions keep the last values.
TEST_F(Tacan, TheModeDecidesWhatIsMeasured) {
    Frame();
    const double radial = tacan.radial;
    // One step down from the load's position 2. The aircraft has not moved, so the radial must
    // come out the same.
    TacanModeDown(0);  // receive
    Frame();
    EXPECT_EQ(tacan.dme, 0.0);
    EXPECT_EQ(tacan.dmeValid, 0);
    EXPECT_EQ(tacan.radial, radial);
    TacanModeUp(0);
    TacanModeUp(0);  // position 3
    // Moved so that a new measurement would change the radial. It stays, and the distance stays at
    // the 0 of receive, not 40.
    EastOfStation(40.0, 3048.0);
    Frame();
    EXPECT_EQ(tacan.received, 1);
    EXPECT_EQ(tacan.radial, radial);
    EXPECT_EQ(tacan.dme, 0.0);
    // From 3 to 0. Off clears the held radial and bearing as well.
    TacanModeDown(0);
    TacanModeDown(0);
    TacanModeDown(0);  // off
    Frame();
    EXPECT_EQ(tacan.radial, 0.0);
    EXPECT_EQ(tacan.bearing, 0.0);
    EXPECT_EQ(tacan.received, 0);
}

// Horizon 1.41 x sqrt(h) NM: from 10000 ft over a station at sea level 141 NM.
TEST_F(Tacan, TheRadioHorizonAndTheConeOfSilence) {
    // With the station at sea level the aircraft's height alone makes the horizon: 1.41 x
    // sqrt(10000) = 141 NM.
    g_world.files["tcn.ktd"] = StationFile({{"SEA", kLat, kLon, 0.0, 17, 0}});
    struct Case {
        double nm, altitudeFt;
        bool received;
    } cases[] = {
        {150.0, 10000.0, false},
        {140.0, 10000.0, true},
        {0.0, 10000.0, false},
        {0.0, 0.0, false},  // directly above, and at its place
        // The cone's radius at 30000 ft: tan 35 x 30000 / 6076 = 3.457 NM.
        {3.40, 30000.0, false},
        {3.52, 30000.0, true},
    };
    Frame();
    // The cases share one loaded set without a reset between them, so reception must come and go
    // with the position alone.
    for (const Case& c : cases) {
        EastOfStation(c.nm, c.altitudeFt * 0.3048);
        Frame();
        EXPECT_EQ(tacan.received, c.received ? 1 : 0) << c.nm << " NM at " << c.altitudeFt;
        if (!c.received) {
            // The pointer's value while a station in the table is not received; no old bearing is
            // held.
            EXPECT_EQ(tacan.bearing, 90.0);
            EXPECT_EQ(tacan.dme, 0.0);
        }
    }
}

TEST_F(Tacan, TheNearestStationOfTheChannelAndBand) {
    g_world.files["tcn.ktd"] = StationFile({
        {"FAR", kLat, kLon + 2.0, 0.0, 17, 0},
        {"NOTX", kLat, kLon + 0.6, 0.0, 17, 1},   // band Y
        {"OTHR", kLat, kLon + 0.55, 0.0, 18, 0},  // another channel
        {"WEST", kLat, kLon, 0.0, 17, 0},
        {"EAST", kLat, kLon + 1.0, 0.0, 17, 0},  // the same angle as WEST
    });
    EastOfStation(20.4, 3048.0);  // halfway between WEST and EAST
    Aircraft(kLat, kLon + 0.5, 3048.0);
    Frame();
    // Asserted because a negative index, meaning no station, must not reach the table.
    ASSERT_GE(tacan.nearest, 0);
    EXPECT_STREQ(tacan.stationTable[static_cast<std::size_t>(tacan.nearest)].ident, "WEST");
    // Indices into the station table, in its order: 1 is left out for its band and 2 for its
    // channel. Between the equally near 3 and 4 the earlier one is chosen.
    EXPECT_EQ(tacan.channelStations, (std::vector<std::int32_t>{0, 3, 4}));
    TacanToggleBand(0);
    Frames(2);  // taken over in the next frame, the lists rebuilt one frame later
    EXPECT_STREQ(tacan.stationTable[static_cast<std::size_t>(tacan.nearest)].ident, "NOTX");
}

TEST_F(Tacan, StationsBeyond999NmAreFilteredUntilTheAircraftMoves100Nm) {
    g_world.files["tcn.ktd"] = StationFile({{"FAR", kLat, kLon + 30.0, 0.0, 17, 0}});  // about 1227 NM
    Frame();
    EXPECT_TRUE(tacan.stationsInRange.empty());
    EXPECT_EQ(tacan.received, 0);
    // 7.5 degrees of longitude here are 307 NM, past the 100 NM that call for a new list, and the
    // remaining 22 degrees are 900 NM, inside 999.
    Aircraft(kLat, kLon + 8.0, 3048.0);  // 307 NM on, 900 NM from it
    Frame();
    EXPECT_EQ(tacan.stationsInRange, (std::vector<std::int32_t>{0}));
    // Being in the list is not being received: at 10000 ft the horizon is at 141 NM.
    EXPECT_EQ(tacan.received, 0);  // far beyond the horizon
}

// A ridge across the middle of the way, 3000 m high, between a station at
// sea level and the aircraft at 1000 m hides it; lower, or without terrain
// data, it does not. The ground under the station itself never hides it.
TEST_F(Tacan, TerrainBetweenHidesTheStation) {
    g_world.files["tcn.ktd"] = StationFile({{"SEA", kLat, kLon, 0.0, 17, 0}});
    // In radians, as the terrain function gets its positions.
    const double mid = (kLon + 0.25) * kDegree;
    // A strip 0.04 degrees wide, about 1.6 NM, at every latitude; the samples along the way must
    // lie closer than that to meet it. The line of sight crosses it at roughly 470 m, half the
    // aircraft's height less the earth's curve, so 300 m clears and 3000 m does not. The values
    // are captured by copy because the function outlives this call.
    const auto ridge = [mid](double height) {
        return [mid, height](double, double lon) -> std::optional<double> {
            return std::fabs(lon - mid) < 0.02 * kDegree ? height : 0.0;
        };
    };
    struct Case {
        const char* what;
        std::function<std::optional<double>(double, double)> terrain;
        bool received;
    } cases[] = {
        {"no terrain data", nullptr, true},
        {"a 3000 m ridge", ridge(3000.0), false},
        {"a 300 m ridge", ridge(300.0), true},
        {"ground 80 m above the station's own place",
         [](double, double lon) -> std::optional<double> {
             // High ground at the station's own longitude only, met by a sample taken at the
             // station itself.
             return std::fabs(lon - kLon * kDegree) < 1e-9 ? 80.0 : 0.0;
         },
         true},
        {"a hill near the aircraft",
         [](double, double lon) -> std::optional<double> {
             // Ground above the aircraft's 1000 m close to the far end of the way, so the samples
             // must reach nearly to the aircraft. Elsewhere there is no elevation, which must
             // count as no obstacle.
             return std::fabs(lon - (kLon + 0.49) * kDegree) < 0.005 * kDegree ? 1500.0
                                                                               : std::optional<double>();
         },
         false},
    };
    for (const Case& c : cases) {
        // A fresh world for each case: the station file is read again, and the count of terrain
        // queries starts from 0.
        SetUp();
        g_world.files["tcn.ktd"] = StationFile({{"SEA", kLat, kLon, 0.0, 17, 0}});
        g_world.terrain = c.terrain;
        Aircraft(kLat, kLon + 0.5, 1000.0);
        Frame();
        EXPECT_EQ(tacan.received, c.received ? 1 : 0) << c.what;
        // A received station lies west, near 270, so 90 cannot be a real bearing here.
        EXPECT_EQ(tacan.bearing == 90.0, !c.received) << c.what;
        // A bound on the terrain samples of one frame.
        EXPECT_LE(g_world.terrainQueries, 200) << c.what;
    }
    // The last case left the station hidden and the ridge set next would hide it too, so reception
    // shows that the missing function is not called.
    g_lifeCycle.simulator.terrain_get_ground_elevation = nullptr;  // no terrain function: nothing hides it
    g_world.terrain = ridge(3000.0);
    Frame();
    EXPECT_EQ(tacan.received, 1);
}

TEST_F(Tacan, TheIdentSoundsTwoSecondsAfterTuningAndAgainAfterOffAndOn) {
    Frame();  // loaded: the station's ident is new
    // 280 frames, from 5.125 to 40.0: room for two plays, the third being due only after 67.
    std::vector<double> times = IdentPlays(static_cast<int>(35.0 / kDt));
    ASSERT_EQ(times.size(), 2u);
    // The wait must be exceeded, not just reached: two seconds after 5.0 is 7.0, and the play
    // comes one frame later, at 7.125. The 30 seconds between plays end in the same way, at
    // 37.125.
    EXPECT_DOUBLE_EQ(times[0], 5.0 + 2.0 + kDt);
    EXPECT_DOUBLE_EQ(times[1], times[0] + 30.0 + kDt);
    FakeSound* first = radio_test::MemorySounds().back();
    EXPECT_EQ(first->plays[0], -3400);
    // Two steps, from 2 to off.
    TacanModeDown(0);
    TacanModeDown(0);
    Frame();  // off: the sound is released and its ident forgotten
    EXPECT_TRUE(first->released);
    EXPECT_EQ(tacan.ident[0], '\0');
    // Position 1, receive, is enough for the ident. It waits its two seconds again, counted from
    // the first frame with the set on.
    TacanModeUp(0);
    const double on = now;
    times = IdentPlays(static_cast<int>(3.0 / kDt));
    ASSERT_EQ(times.size(), 1u);
    EXPECT_DOUBLE_EQ(times[0], on + 2.0 + kDt);
    // The released sound is not used again; a second one was made.
    EXPECT_EQ(radio_test::MemorySounds().size(), 2u);
}

TEST_F(Tacan, ModuleStopReleasesTheIdent) {
    // The sound is made as soon as the station is received, well before its first play.
    Frame();
    ASSERT_NE(tacan.identSound, nullptr);
    ReleaseTacanIdentSound();
    EXPECT_EQ(tacan.identSound, nullptr);
    EXPECT_TRUE(radio_test::MemorySounds()[0]->released);
    // The release also makes the set forget that it has this ident; otherwise the unchanged
    // station would give no new sound.
    Frame();
    EXPECT_NE(tacan.identSound, nullptr);  // the same station is heard again
}

TEST_F(Tacan, WithoutBothSuppliesItReceivesNothing) {
    Frame();
    // Set by hand and updated directly, since Frame() would put the same power on both. One live
    // supply is not enough, and losing the other drops the ident sound as well.
    tacan.supplyPowerA = 28.0;
    tacan.supplyPowerB = 0.0;
    UpdateTacan(now);
    EXPECT_EQ(tacan.received, 0);
    EXPECT_EQ(tacan.dme, 0.0);
    EXPECT_EQ(tacan.identSound, nullptr);
}

TEST_F(Tacan, AnUnboundMagneticVariationCountsAsZero) {
    // Cleared before the first frame. The radial is then the true bearing from the station.
    g_lifeCycle.simulator.fe_get_magvar64 = nullptr;
    Frame();
    EXPECT_NEAR(
        tacan.radial,
        InitialBearingDeg(kLat * kDegree, kLon * kDegree, tacan.aircraftLatitude, tacan.aircraftLongitude),
        1e-9);
}

TEST_F(Tacan, TheLampsLightWhileTheButtonIsHeldWithTheSetOn) {
    Frame();
    // The front seat's lamp is light 52 and the rear seat's 53, each with its own button.
    tacan.lampButton[1] = 1;
    Frame();
    EXPECT_EQ(g_lightTable.values[53], 1.0f);
    EXPECT_EQ(g_lightTable.records[53].brightness, 1.0f);
    EXPECT_EQ(g_lightTable.values[52], 0.0f);
    // The button stays held: it is the selector at off that puts the lamp out.
    tacan.mode[1] = 0;
    Frame();
    EXPECT_EQ(g_lightTable.values[53], 0.0f);
    // The front selector is still on and its button held, so here the missing power keeps the lamp
    // dark.
    tacan.lampButton[0] = 1;
    power = 0.0;
    Frame();
    EXPECT_EQ(g_lightTable.values[52], 0.0f);
}

TEST_F(Tacan, TheChannelKnobsStayWithin1And126) {
    // The slot is the front seat's click number; the rear seat's is 39 higher, such as 137 for 98.
    struct Case {
        void (*action)(int);
        std::int32_t from, to;
        int slot;
    } cases[] = {
        {TacanChannelUnitsUp, 119, 110, 98},   {TacanChannelUnitsUp, 126, 126, 98},
        {TacanChannelUnitsUp, 125, 126, 98},   {TacanChannelUnitsDown, 1, 1, 98},
        {TacanChannelUnitsDown, 120, 129, 98}, {TacanChannelUnitsDown, 10, 19, 98},
        {TacanChannelTensUp, 120, 120, 97},    {TacanChannelTensUp, 116, 126, 97},
        {TacanChannelTensDown, 5, 5, 97},      {TacanChannelTensDown, 11, 1, 97},
    };
    // The units knob turns its own digit without a carry: 119 up gives 110 and 10 down gives 19.
    // The tens knob stays put when a step would pass an end, as 120 up or 5 down.
    for (const Case& c : cases) {
        for (int seat = 0; seat < 2; ++seat) {
            // Empties the clicks of the turn before. No frame runs here: the action itself must
            // write the L:var.
            radio_test::Reset();
            tacan.channel[seat] = c.from;
            c.action(seat);
            EXPECT_EQ(tacan.channel[seat], c.to) << c.from << " seat " << seat;
            EXPECT_EQ(L(seat == 0 ? lvar::TCN_CHAN : lvar::TCN_CHAN_R), c.to);
            const std::vector<int> click = {c.slot + 39 * seat};
            // A knob that changes nothing makes no click.
            EXPECT_EQ(g_world.clicks, c.to != c.from ? click : std::vector<int>{}) << c.from;
        }
    }
}

TEST_F(Tacan, TheSelectorVolumeAndBandSwitch) {
    // Six steps up from off stop at 4, and the two steps against the stop are silent.
    for (int i = 0; i < 6; ++i) TacanModeUp(1);
    EXPECT_EQ(tacan.mode[1], 4);
    EXPECT_EQ(g_world.clicks, (std::vector<int>{139, 139, 139, 139}));
    g_world.clicks.clear();
    TacanToggleBand(1);
    TacanToggleBand(1);
    EXPECT_EQ(g_world.clicks, (std::vector<int>{138, 138}));
    EXPECT_EQ(L(lvar::TCN_BAND_R), 0.0);
    // A step is 5, so 22 steps reach the stop at 100 from any volume in range, and one step down
    // gives 95.
    for (int i = 0; i < 22; ++i) TacanVolumeUp(0);
    EXPECT_EQ(L(lvar::TCN_VOL), 100.0);
    TacanVolumeDown(0);
    EXPECT_EQ(tacan.volume[0], 95.0f);
    // Still the two clicks of the band switch: the volume knob makes none.
    EXPECT_EQ(g_world.clicks.size(), 2u);
}

}  // namespace
