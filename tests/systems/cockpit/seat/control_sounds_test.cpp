// The control click sounds of ZT_ZR5B_SYS in the host: the 144 sounds made
// at module start, their positions in feet once per start, and a click
// placed at the aircraft and the control.
#include <cmath>

#include "tests/systems/cockpit/seat/seat_host.h"

namespace {

using seat_test::Camera;
using seat_test::kFrontSlot;
using seat_test::SlotSound;
using simhost::pdkhost::PositionalSound;
using simhost::pdkhost::SoundCall;

class ControlSoundsTest : public seat_test::SeatTest {
protected:
    // The offset each sound of the latest start was given when it was made.
    std::vector<std::array<double, 3>> MadeOffsets() {
        std::vector<std::array<double, 3>> out;
        for (int slot = 0; slot < 144; ++slot) {
            const PositionalSound* s = SlotSound(host(), slot);
            EXPECT_NE(s, nullptr) << slot;
            if (s == nullptr) continue;
            EXPECT_EQ(s->Count("offset"), 1u) << slot;
            for (const SoundCall& c : s->Calls())
                if (c.action == "offset") out.push_back({c.a, c.b, c.c});
        }
        return out;
    }
};

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(ControlSoundsTest, MakesTheSlotsSoundsWithTheirFilesAndRanges) {
    StartWith(Camera("Virtual Cockpit", "Virtual Cockpit", true));
    const auto& service = host().impl().pdk.Sounds();
    ASSERT_EQ(service.Sounds().size(), 144u);
    EXPECT_EQ(service.FailedCreations(), 0u);
    EXPECT_FALSE(service.LastVersionFlag());  // "sim1.dll" 4.4
    const std::pair<int, const char*> files[] = {
        {0, "switch_metal_large_002_2.wav"},
        {46, "button_metal_small_003_press_and_release.wav"},
        {106, "switch_metal_small_003.wav"},
        {143, "selector_switch_metal_small_001_3.wav"},
    };
    for (const auto& [slot, file] : files)
        EXPECT_TRUE(EndsWith(SlotSound(host(), slot)->File(),
                             "/SimObjects/Airplanes/ZT_ZR5_B/sound/Control_Sounds/" + std::string(file)))
            << slot;
    for (int slot = 0; slot < 144; ++slot)
        for (int which = 0; which < 3; ++which) EXPECT_EQ(SlotSound(host(), slot)->Range(which), 10000.0f);
    host_.reset();

    simhost::HostConfig config = Config(Camera("Virtual Cockpit", "Virtual Cockpit", true));
    config.sim1MinorVersion = 5;
    Start(config);
    EXPECT_TRUE(host().impl().pdk.Sounds().LastVersionFlag());
}

// The table's metres become feet in a copy: a second module start gives
// every sound the same offset again, and a click is placed with it.
TEST_F(ControlSoundsTest, PositionsAreConvertedOnceAcrossModuleStarts) {
    StartWith(Camera("Virtual Cockpit", "Virtual Cockpit", true));
    const std::vector<std::array<double, 3>> first = MadeOffsets();
    ASSERT_EQ(first.size(), 144u);
    EXPECT_EQ(first[0], (std::array<double, 3>{-0.371 / 0.3048, 0.290 / 0.3048, 3.581 / 0.3048}));
    EXPECT_EQ(first[143], (std::array<double, 3>{0.027 / 0.3048, 0.420 / 0.3048, 2.524 / 0.3048}));

    host().RestartModules();
    EXPECT_EQ(host().impl().pdk.Sounds().Unreleased(), 144u);  // the first start's are released
    EXPECT_EQ(MadeOffsets(), first);
    Frames(3);
    ASSERT_EQ(ClickHeard(), seat_test::kFront);
    const simhost::Event* play = nullptr;
    for (const simhost::Event* e : host().Events().OfKind("sound"))
        if (std::get<std::string>(*e->Field("action")) == "play") play = e;
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(std::get<std::vector<double>>(*play->Field("position")),
              (std::vector<double>{-0.322 / 0.3048, 0.350 / 0.3048, 3.841 / 0.3048}));

    host().Stop();
    EXPECT_EQ(host().impl().pdk.Sounds().Unreleased(), 0u);
}

// Module restarts release the sounds of the start before and the host frees
// them: the service holds one start's sounds however often the modules restart.
TEST_F(ControlSoundsTest, RestartsDoNotPileUpSounds) {
    StartWith(Camera("Virtual Cockpit", "Virtual Cockpit", true));
    for (int i = 0; i < 20; ++i) {
        host().RestartModules();
        Frames(1);
    }
    EXPECT_EQ(host().impl().pdk.Sounds().Sounds().size(), 144u);
    EXPECT_EQ(host().impl().pdk.Sounds().Unreleased(), 144u);
    host().Stop();
    EXPECT_TRUE(host().impl().pdk.Sounds().Sounds().empty());
}

// A click sets the sound at the aircraft (longitude and latitude in
// radians, altitude in feet), at the control and in the aircraft's
// attitude; a click while it still sounds restarts it.
TEST_F(ControlSoundsTest, AClickIsPlacedAtTheAircraftAndRestartsWhileSounding) {
    simhost::HostConfig config = Config(Camera("Virtual Cockpit", "Virtual Cockpit", true));
    config.start.latitudeDeg = 47.5;
    config.start.longitudeDeg = -122.25;
    config.start.altitudeFt = 400.0;
    config.start.headingDeg = 30.0;
    Start(config);
    // The pose held where it is, so that every frame delivers the same one.
    double latitude = 0.0, longitude = 0.0, altitude = 0.0, heading = 0.0;
    const std::pair<const char*, double*> pose[] = {{"A:PLANE LATITUDE, radians", &latitude},
                                                    {"A:PLANE LONGITUDE, degrees", &longitude},
                                                    {"A:PLANE ALTITUDE, meters", &altitude},
                                                    {"A:PLANE HEADING DEGREES TRUE, radians", &heading}};
    for (const auto& [name, value] : pose) {
        ASSERT_TRUE(host().Read(name, value)) << name;
        ASSERT_TRUE(host().Pin(name, *value)) << name;
    }
    Frames(3);
    ASSERT_EQ(ClickHeard(), seat_test::kFront);
    ASSERT_EQ(ClickHeard(), seat_test::kFront);  // 62.5 ms later, within the click's 245 ms

    const PositionalSound* s = SlotSound(host(), kFrontSlot);
    std::vector<std::string> actions;
    for (const SoundCall& c : s->Calls()) actions.push_back(c.action);
    const std::vector<std::string> once{"world_position", "offset", "orientation", "range", "play"};
    std::vector<std::string> expected{"range", "range", "range", "offset", "query"};
    expected.insert(expected.end(), once.begin(), once.end());
    expected.push_back("query");
    expected.push_back("reset");
    expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(actions, expected);

    const SoundCall& world = s->Calls()[5];
    EXPECT_EQ(world.a, longitude * 0.017453292519943295);
    EXPECT_EQ(world.b, altitude / 0.3048);
    EXPECT_EQ(world.c, latitude);
    const SoundCall& orientation = s->Calls()[7];
    EXPECT_EQ(orientation.c, heading);
    EXPECT_NEAR(heading, 30.0 * 3.14159265358979 / 180.0, 1e-9);
    const SoundCall& range = s->Calls()[8];
    EXPECT_EQ(range.a, 0.0);
    EXPECT_EQ(range.b, 10000.0);
}

}  // namespace
