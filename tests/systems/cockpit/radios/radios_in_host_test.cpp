// The radios for real in the host with the stub flight model on a
// ready-to-fly start, the power feed's defaults powering them: the UHF
// radio and the transponder tune the simulator at the first frames and
// follow their knobs; an ILS from the scenario, received through the
// simulator's NAV 2, feeds the HSI and the steering bars; the TACAN ranges
// a station of its file, and a ridge of the scenario's terrain hides it;
// the marker beacons sound the installed tones and blink the marker light
// (read through the probe build of the module); the idents are written out
// as WAV files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include "tests/support/systems_probe/probe_light.h"
#include "tests/systems/core/systems_host.h"

namespace {

constexpr double kDegree = 0.017453292519943295;
constexpr double kIlsLat = 47.5;  // the localizer, at the north end of a runway heading north
constexpr double kIlsLon = -122.3;

std::vector<std::uint8_t> Bytes(std::initializer_list<std::pair<std::size_t, std::uint32_t>> words,
                                std::size_t size) {
    std::vector<std::uint8_t> b(size, 0);
    for (const auto& [at, v] : words) std::memcpy(b.data() + at, &v, 4);
    return b;
}

// A station of channel 29X at the place, 100 m up.
std::vector<std::uint8_t> StationFile(const char* ident, double lat, double lon) {
    std::vector<std::uint8_t> b(20 + 96, 0);
    const std::int32_t count = 1;
    std::memcpy(b.data() + 16, &count, 4);
    std::memcpy(b.data() + 20, ident, std::strlen(ident));
    const double place[3] = {lat, lon, 100.0};
    std::memcpy(b.data() + 20 + 48, place, sizeof place);
    const std::uint32_t channel = 29;
    std::memcpy(b.data() + 20 + 80, &channel, 4);
    return b;
}

simhost::Navaid Ils() {
    simhost::Navaid ils;
    ils.kind = simhost::NavaidKind::Ils;
    ils.ident = "ISEA";
    ils.frequencyMhz = 110.3;
    ils.latitudeDeg = kIlsLat;
    ils.longitudeDeg = kIlsLon;
    ils.elevationFt = 400.0;
    ils.glideSlopeDeg = 3.0;
    ils.glideSlopeLatitudeDeg = kIlsLat - 1.5 / 60.0;
    ils.dme = true;
    return ils;
}

class RadiosInHost : public systems_test::SystemsTest {
protected:
    void SetUp() override {}
    // Airborne, still (the stub flies nothing), 6 NM south of the localizer
    // and 0.2 NM left of its course, at 2400 ft, heading north.
    simhost::HostConfig Config() {
        simhost::HostConfig c = systems_test::StubConfig(dir_.Path());
        c.start.onGround = false;
        c.start.latitudeDeg = kIlsLat - 6.0 / 60.0;
        c.start.longitudeDeg = kIlsLon - 0.2 / (60.0 * std::cos(c.start.latitudeDeg * kDegree));
        c.start.altitudeFt = 2400.0;
        c.start.headingDeg = 0.0;
        c.navaids = {Ils()};
        c.configFiles = {{"NAVRAD.kpdx", Bytes({{0, 29}, {4, 0}, {8, 11030}}, 12)},
                         {"tcn.ktd", StationFile("SEA", kIlsLat - 6.0 / 60.0, kIlsLon + 0.5)}};
        c.writeCreatedSounds = true;
        return c;
    }
    // The attitude and heading system on: the guard opened and closed.
    void InstrumentsOn() {
        Click(0x11016);
        Click(0x11016);
    }
    std::vector<std::int64_t> Keys(std::int64_t id) { return systems_test::KeyEventValues(host(), id); }
};

TEST_F(RadiosInHost, TheUhfRadioAndTheTransponderTuneTheSimulator) {
    Start(Config(), 4);
    EXPECT_EQ(A("COM ACTIVE FREQUENCY:1, MHz"), 225.0);
    EXPECT_EQ(Keys(67362), (std::vector<std::int64_t>{243000000, 243000000}));
    EXPECT_EQ(Keys(66463), (std::vector<std::int64_t>{0, 0}));
    EXPECT_EQ(A("TRANSPONDER CODE:1, number"), 1200.0);
    EXPECT_EQ(L("UHFCOM_PWR"), 1.0);
    EXPECT_EQ(L("IFF_MASTER_KN"), 3.0);
    Click(0x110a6);  // the 10 MHz digit up
    EXPECT_EQ(A("COM ACTIVE FREQUENCY:1, MHz"), 235.0);
    EXPECT_EQ(L("UHFCOMFREQ"), 235000.0);
    Click(0x1103e);  // the code's units up
    Click(0x11038);  // the thousands up
    EXPECT_EQ(A("TRANSPONDER CODE:1, number"), 2201.0);
    EXPECT_EQ(Keys(65715).back(), 0x2201);
    // Guard with the function selector at 2: 243.000 MHz and receive-all on.
    Click(0x110b2);
    Click(0x110b2);
    Click(0x110b0);
    EXPECT_EQ(A("COM ACTIVE FREQUENCY:1, MHz"), 243.0);
    EXPECT_EQ(A("COM RECIEVE ALL, bool"), 1.0);
    Click(0x110af);
    EXPECT_EQ(A("COM RECIEVE ALL, bool"), 0.0);
}

// On the approach source the HSI shows the localizer's deviation, the DME
// and the glide slope computed by the receiver; the bank bar steers towards
// the course and the pitch bar down the glide slope.
TEST_F(RadiosInHost, AnIlsFeedsTheHsiAndTheSteeringBars) {
    Start(Config(), 4);
    EXPECT_EQ(A("NAV ACTIVE FREQUENCY:2, MHz"), 110.3);
    InstrumentsOn();
    Click(0x1107b);
    Click(0x1107b);  // NAV approach
    Frames(8);
    EXPECT_EQ(A("NAV HAS LOCALIZER:2, bool"), 1.0);
    const double radialError = A("NAV RADIAL ERROR:2, degrees");
    EXPECT_NEAR(radialError, std::atan2(0.2, 6.0) / kDegree, 0.02);
    EXPECT_NEAR(L("HSI_CDI"), radialError / 3.0, 1e-9);
    EXPECT_EQ(L("HSI_DIST_OFF"), 0.0);
    EXPECT_NEAR(L("HSI_DIST"), A("NAV DME:2, nmiles"), 1e-9);
    EXPECT_NEAR(L("HSI_DIST"), 6.0, 0.1);
    // 2400 ft at 4.5 NM from the glide slope's transmitter at 400 ft: 4.18
    // degrees up, 1.18 above the path, beyond full scale.
    EXPECT_NEAR(A("NAV GLIDE SLOPE ERROR:2, degrees"), 1.18, 0.02);
    EXPECT_EQ(L("ADI_GS"), 1.0);
    EXPECT_EQ(L("ADI_GS_WARN"), 0.0);
    EXPECT_EQ(L("ADI_CRS_WARN"), 0.0);
    EXPECT_GT(L("ADI_BSTEER"), 0.0);  // left of the course: steer right
    EXPECT_LE(L("ADI_BSTEER"), 1.0);
    EXPECT_NE(L("ADI_PSTEER"), 2.0);
    // Lower, 0.5 degrees above the path: inside the scale.
    const double gsFt = 4.5 * 6076.115 * std::tan(3.5 * kDegree) + 400.0;
    ASSERT_TRUE(host().Pin("A:PLANE ALTITUDE, feet", gsFt));
    Frames(2);
    EXPECT_NEAR(L("ADI_GS"), 0.5 / 0.6, 0.03);
}

// A VOR/DME 20 NM west, the HSI's course set to the radial the aircraft is
// on: the needle centred, FROM, the pointer at the station.
TEST_F(RadiosInHost, AVorFeedsTheHsiWithItsRadial) {
    simhost::HostConfig c = Config();
    simhost::Navaid vor;
    vor.kind = simhost::NavaidKind::VorDme;
    vor.ident = "SEA";
    vor.frequencyMhz = 116.8;
    vor.latitudeDeg = c.start.latitudeDeg;
    vor.longitudeDeg = c.start.longitudeDeg - 20.0 / (60.0 * std::cos(c.start.latitudeDeg * kDegree));
    c.navaids = {vor};
    c.start.headingDeg = 90.0;
    c.configFiles[0] = {"NAVRAD.kpdx", Bytes({{0, 29}, {4, 0}, {8, 11680}}, 12)};
    // misc.kpdx: both trim sliders 0.5, heading bug and course 78 degrees.
    std::vector<std::uint8_t> misc(25, 0);
    const double half = 0.5;
    const std::int32_t course = 78;
    std::memcpy(misc.data(), &half, 8);
    std::memcpy(misc.data() + 8, &half, 8);
    std::memcpy(misc.data() + 17, &course, 4);
    std::memcpy(misc.data() + 21, &course, 4);
    c.configFiles.push_back({"misc.kpdx", misc});
    Start(c, 4);
    InstrumentsOn();
    Click(0x1107b);  // NAV
    Frames(8);
    const double radial = A("NAV RADIAL:2, degrees");
    EXPECT_NEAR(radial, 90.0 - A("MAGVAR, degrees"), 0.5);
    EXPECT_NEAR(L("HSI_CDI"), std::asin(std::sin((radial - 180.0 - 78.0) * kDegree)) / kDegree / 12.0, 1e-9);
    EXPECT_LT(std::fabs(L("HSI_CDI")), 0.05);
    EXPECT_EQ(L("HSI_TOFROM"), 2.0);
    EXPECT_NEAR(L("HSI_PT1"), 270.0 - A("MAGVAR, degrees"), 0.5);
    EXPECT_NEAR(L("HSI_DIST"), A("NAV DME:2, nmiles"), 1e-9);
    EXPECT_EQ(L("ADI_GS_WARN"), 1.0);  // no glide slope from a VOR
}

// Tuned to 29X, the TACAN ranges its station half a degree of longitude
// east; the HSI on its TACAN source shows the distance and the bearing
// pointer.
TEST_F(RadiosInHost, TheTacanRangesAStationOfItsFile) {
    Start(Config(), 4);
    InstrumentsOn();
    Frames(8);
    EXPECT_EQ(L("HSI_DIST_OFF"), 0.0);
    EXPECT_NEAR(L("HSI_DIST"), 30.0 * std::cos((kIlsLat - 0.1) * kDegree) + 0.2,
                0.01);  // the aircraft 0.2 NM west
    const double bearing = L("HSI_PT1");
    EXPECT_NEAR(bearing, 90.0 - A("MAGVAR, degrees"), 0.5);  // magnetic, due east
}

TEST_F(RadiosInHost, ARidgeOfTheTerrainHidesTheTacanStation) {
    simhost::HostConfig c = Config();
    const double lon = kIlsLon + 0.25;
    c.terrain = simhost::Terrain{};
    c.terrain->ridges.push_back({kIlsLat - 0.5, lon, kIlsLat, lon, 3000.0, 2000.0});
    Start(c, 4);
    InstrumentsOn();
    Frames(8);
    EXPECT_EQ(L("HSI_DIST_OFF"), 1.0);
    EXPECT_EQ(L("HSI_PT1"), 0.0);                                // no station
    ASSERT_TRUE(host().Pin("A:PLANE ALTITUDE, feet", 20000.0));  // now above the ridge
    Frames(2);
    EXPECT_EQ(L("HSI_DIST_OFF"), 0.0);
}

// Over the outer marker (its state pinned) on the localizer: the installed
// tone loops at the marker level of 50 and 50, heard in the cockpit, and
// the front marker light blinks with its dashes, on three quarters of the time.
TEST_F(RadiosInHost, TheOuterMarkerSoundsAndBlinks) {
    simhost::HostConfig c = Config();
    c.gaugeModules = {ZR_SYSTEMS_PROBE};
    Start(c, 4);
    ASSERT_TRUE(host().Pin("A:MARKER BEACON STATE, enum", 1.0));
    std::vector<float> lit;
    for (int i = 0; i < 16 * 4; ++i) {
        host().Frame();
        lit.push_back(systems_probe::ReadLight(host().SimRoot(), 43).value);
    }
    const double on =
        static_cast<double>(std::count(lit.begin(), lit.end(), 1.0f)) / static_cast<double>(lit.size());
    EXPECT_GT(on, 0.6);
    EXPECT_LT(on, 0.9);
    EXPECT_EQ(std::count(lit.begin(), lit.end(), 0.0f) + std::count(lit.begin(), lit.end(), 1.0f),
              static_cast<std::ptrdiff_t>(lit.size()));
    std::vector<std::int64_t> plays;
    for (const simhost::Event* e : host().Events().OfKind("sound")) {
        const auto* file = std::get_if<std::string>(e->Field("file"));
        if (file != nullptr && file->find("OUTERMK.wav") != std::string::npos &&
            std::get<std::string>(*e->Field("action")) == "play")
            plays.push_back(std::get<std::int64_t>(*e->Field("volume")));
    }
    EXPECT_EQ(plays, (std::vector<std::int64_t>{-3400}));
    ASSERT_TRUE(host().Unpin("A:MARKER BEACON STATE, enum"));
    Frames(2);  // no marker at this place: the light goes out
    EXPECT_EQ(systems_probe::ReadLight(host().SimRoot(), 43).value, 0.0f);
}

// Module stop releases the marker tones and the idents; after the next
// module start in the same load they are opened and made anew, and sound.
TEST_F(RadiosInHost, AfterAModuleRestartTheTonesAndIdentsSoundAgain) {
    Start(Config(), 4);
    ASSERT_TRUE(host().Pin("A:MARKER BEACON STATE, enum", 1.0));
    Frames(4);
    host().RestartModules();
    host().ForgetRecorded();
    Frames(16 * 3);
    int outerOpened = 0, outerPlayed = 0, identsMade = 0, identsPlayed = 0;
    for (const simhost::Event* e : host().Events().OfKind("sound")) {
        const auto* file = std::get_if<std::string>(e->Field("file"));
        if (file == nullptr) continue;
        const std::string action = std::get<std::string>(*e->Field("action"));
        const bool outer = file->find("OUTERMK.wav") != std::string::npos;
        const bool memory = *file == "(memory)";
        outerOpened += outer && action == "create";
        outerPlayed += outer && action == "play";
        identsMade += memory && action == "create";
        identsPlayed += memory && action == "play";
    }
    EXPECT_EQ(outerOpened, 1);
    EXPECT_EQ(outerPlayed, 1);
    EXPECT_EQ(identsMade, 2);  // ISEA and SEA
    EXPECT_EQ(identsPlayed, 2);
}

// The receivers' idents, made from memory, are written out: "ISEA" from
// NAV 2 and "SEA" from the TACAN, 16-bit stereo at 44100 frames a second.
TEST_F(RadiosInHost, TheIdentsAreWrittenAsWavFiles) {
    Start(Config(), 4);
    Frames(4);
    std::set<std::size_t> sizes;
    for (const simhost::Event* e : host().Events().OfKind("sound")) {
        const auto* wav = std::get_if<std::string>(e->Field("wav"));
        if (wav == nullptr) continue;
        std::ifstream in(dir_.Path() / *wav, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_GE(bytes.size(), 44u) << *wav;
        EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
        std::uint32_t rate = 0;
        std::memcpy(&rate, bytes.data() + 24, 4);
        EXPECT_EQ(rate, 44100u);
        sizes.insert(bytes.size());
    }
    // ISEA: 6 + 8 + 4 + 8 units and the final 4; SEA: 8 + 4 + 8 and 4.
    EXPECT_EQ(sizes, (std::set<std::size_t>{44 + 30 * 4410 * 4, 44 + 24 * 4410 * 4}));
}

}  // namespace
