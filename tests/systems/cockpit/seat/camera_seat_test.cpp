// The seat and view detection of ZT_ZR5B_SYS in the host with the stub
// flight model: inside or outside from the window service's camera, the
// seat from the eye's z, the camera variables, INPIT and View, and the
// camera definitions of cameras.cfg and aircraft.cfg.
#include <cmath>
#include <filesystem>

#include "host/world/config/aircraft_config.h"
#include "host/world/config/cameras_config.h"
#include "tests/systems/cockpit/seat/seat_host.h"

namespace {

using seat_test::Camera;
using seat_test::kFront;
using seat_test::kRear;
using simhost::CameraInput;

class CameraSeatTest : public seat_test::SeatTest {};

TEST_F(CameraSeatTest, EachViewGivesItsSeatAndCameraVariables) {
    struct Case {
        const char* what;
        simhost::CameraScript camera;
        double inpit;
        std::vector<double> views;
        std::array<double, 3> offset;  // the camera variables
        double lookAz;
        std::pair<bool, bool> heard;
    };
    const Case cases[] = {
        {"front seat",
         Camera("Virtual Cockpit", "Virtual Cockpit", true, {0.1f, -0.05f, 0.3f}, {0.0f, 5.0f, 30.0f}),
         1.0,
         {1.0},
         {0.0, 0.0, 0.0},
         30.0,
         kFront},
        // InitialXyz 0.0, 0.0, -1.2: z = 0.25 - 1.2
        {"rear seat",
         Camera("Rear Virtual Cockpit", "Virtual Cockpit", true, {0.0f, 0.0f, 0.25f}, {0.0f, 0.0f, -20.0f}),
         1.0,
         {1.0},
         {0.0, 0.0, 0.0},
         -20.0,
         kRear},
        // The eye 15 m behind the aircraft: the rear seat's clicks; the look azimuth is not written.
        {"outside",
         Camera("Chase", "Chase", false, {2.0f, 1.5f, -15.0f}, {0.0f, 0.0f, 45.0f}),
         0.0,
         {},
         {2.0, 1.5, -15.0},
         0.0,
         kRear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(c.camera);
        Frames(4);
        EXPECT_EQ(L("INPIT"), c.inpit);
        EXPECT_EQ(ViewCalls(), c.views);
        const std::array<double, 3> offset = CameraOffset();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(offset[i], c.offset[i], 1e-3) << i;
        EXPECT_EQ(L("CAMERA LOOK BODY AZ"), c.lookAz);
        EXPECT_EQ(ClickHeard(), c.heard);
        host_.reset();
    }
}

TEST_F(CameraSeatTest, EnteringTheCockpitViewSetsInpitAndCallsViewOnce) {
    StartWith(Camera("Chase", "Chase", false, {0.0f, 2.0f, -20.0f}));
    Frames(4);
    EXPECT_EQ(L("INPIT"), 0.0);
    EXPECT_EQ(ViewCalls(), std::vector<double>{});

    MoveCamera({"Virtual Cockpit", "Virtual Cockpit", std::array<double, 3>{0.0, 0.0, 0.0},
                std::array<double, 3>{0.0, 0.0, 30.0}, true});
    Frames(4);
    EXPECT_EQ(L("INPIT"), 1.0);
    EXPECT_EQ(ViewCalls(), std::vector<double>{1.0});
    // Inside, the offset variables are 0 in every frame, whoever wrote them.
    ASSERT_TRUE(host().Set("L:CAMERA OFFSET BODY X", 5.0));
    Frames(1);
    EXPECT_EQ(CameraOffset(), (std::array<double, 3>{0.0, 0.0, 0.0}));
    EXPECT_EQ(L("CAMERA LOOK BODY AZ"), 30.0);

    MoveCamera({"Tower", "Tower", std::array<double, 3>{0.0, 10.0, 100.0},
                std::array<double, 3>{0.0, 0.0, 90.0}, false});
    Frames(2);
    EXPECT_EQ(L("INPIT"), 0.0);
    EXPECT_EQ(ViewCalls(), (std::vector<double>{1.0, 0.0}));
    EXPECT_EQ(L("CAMERA LOOK BODY AZ"), 30.0);  // kept from the cockpit view
    EXPECT_NEAR(L("CAMERA OFFSET BODY Z"), 100.0, 1e-3);
}

// The decision is taken once per camera object: a moved camera keeps it,
// and a window without a title postpones it.
TEST_F(CameraSeatTest, TheSameCameraIsNotDecidedAgain) {
    StartWith(Camera("Virtual Cockpit", std::nullopt, true));
    Frames(4);
    EXPECT_EQ(L("INPIT"), 0.0);
    EXPECT_EQ(ViewCalls(), std::vector<double>{});

    MoveCamera({std::string("Tower"), std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    Frames(2);
    EXPECT_EQ(L("INPIT"), 1.0);  // the view flag alone makes it inside
    EXPECT_EQ(ViewCalls(), std::vector<double>{1.0});

    MoveCamera({std::string("Chase"), std::nullopt, std::nullopt, std::nullopt, false});
    Frames(2);
    EXPECT_EQ(L("INPIT"), 1.0);
    EXPECT_EQ(ViewCalls(), std::vector<double>{1.0});

    MoveCamera({std::nullopt, std::string("Chase"), std::nullopt, std::nullopt, std::nullopt});
    Frames(2);
    EXPECT_EQ(L("INPIT"), 0.0);
    EXPECT_EQ(ViewCalls(), (std::vector<double>{1.0, 0.0}));
}

TEST_F(CameraSeatTest, InsideByTitleOrViewFlag) {
    struct Case {
        const char* title;
        bool flag;
        double inpit;
    };
    const Case cases[] = {
        {"Top-Down", false, 1.0}, {"Tower", false, 0.0}, {"My Cockpit View", false, 1.0},
        {"cockpit", false, 0.0},  {"Tower", true, 1.0},  {"Chase", false, 0.0},
    };
    StartWith(Camera("Chase", "Chase", false));
    Frames(3);
    int n = 0;
    for (const Case& c : cases) {
        MoveCamera(
            {std::string(c.title), "camera " + std::to_string(++n), std::nullopt, std::nullopt, c.flag});
        Frames(1);
        EXPECT_EQ(L("INPIT"), c.inpit) << c.title << " " << c.flag;
    }
}

// A simulator-wide camera sits at the default eyepoint, so the eye is the
// camera's offset exactly; here the aircraft also has a camera of that name,
// which would put the eye 1.2 m further aft.
TEST_F(CameraSeatTest, ACameraOfCamerasCfgPutsTheEyeAtItsOffset) {
    simhost::HostConfig config = Config(Camera("Cockpit", "Cockpit", false, {0.0f, 0.0f, -0.9f}));
    const std::string aircraft = std::string(simhost::kDefaultAircraftConfig) +
                                 "\n[CameraDefinition.2]\nTitle = Cockpit\nInitialXyz = 0.0, 0.0, -1.2\n";
    config.simFiles.push_back({simhost::kAircraftConfigPath, {aircraft.begin(), aircraft.end()}});
    Start(config);
    Frames(3);
    EXPECT_EQ(L("INPIT"), 1.0);
    EXPECT_EQ(ClickHeard(), kFront);  // z = -0.9f, just above -0.9: the front seat

    const float below = std::nextafter(-0.9f, -1.0f);
    MoveCamera(
        {std::nullopt, std::nullopt, std::array<double, 3>{0.0, 0.0, below}, std::nullopt, std::nullopt});
    EXPECT_EQ(ClickHeard(), kRear);
}

// Without any cameras.cfg the aircraft's file is searched: "Rear Virtual
// Cockpit" (InitialXyz 0.0, 0.0, -1.2) puts the eye at the offset's z - 1.2.
TEST_F(CameraSeatTest, AnAircraftCameraIsOffsetByItsInitialXyz) {
    StartWith(Camera("Chase", "Chase", false));
    std::filesystem::remove(dir_.Path() / "roaming" / simhost::kCamerasConfigPath);
    Frames(2);
    MoveCamera({"Virtual Cockpit", "Rear Virtual Cockpit", std::array<double, 3>{0.0, 0.0, 0.25},
                std::nullopt, true});
    EXPECT_EQ(ClickHeard(), kRear);  // -0.95
    MoveCamera(
        {std::nullopt, std::nullopt, std::array<double, 3>{0.0, 0.0, 0.35}, std::nullopt, std::nullopt});
    EXPECT_EQ(ClickHeard(), kFront);  // -0.85
    EXPECT_EQ(L("INPIT"), 1.0);
}

// Sections .0, .001, .1, .002, ... .24, .025: the first title that matches
// wins; .25 and .026 are never read, so their cameras keep the definition
// of the camera before.
TEST_F(CameraSeatTest, TheAircraftsCamerasAreSearchedInOrder) {
    const char* kFrontXyz = "InitialXyz = 0.0, 0.0, 0.0\n";
    const char* kRearXyz = "InitialXyz = 0.0, 0.0, -1.2\n";
    const std::pair<const char*, std::pair<const char*, const char*>> sections[] = {
        {"0", {"A", kFrontXyz}}, {"001", {"A", kRearXyz}},  {"002", {"B", kRearXyz}},
        {"1", {"B", kFrontXyz}}, {"24", {"C", kRearXyz}},   {"025", {"C", kFrontXyz}},
        {"25", {"D", kRearXyz}}, {"026", {"E", kFrontXyz}},
    };
    std::string aircraft;
    for (const auto& [n, entry] : sections)
        aircraft += "[CameraDefinition." + std::string(n) + "]\nTitle = " + entry.first + "\n" + entry.second;
    simhost::HostConfig config = Config(Camera("Chase", "Chase", false));
    config.simFiles.push_back({simhost::kAircraftConfigPath, {aircraft.begin(), aircraft.end()}});
    Start(config);
    Frames(2);

    const std::pair<const char*, std::pair<bool, bool>> steps[] = {
        {"A", kFront}, {"D", kFront}, {"B", kFront}, {"C", kRear}, {"E", kRear}};
    for (const auto& [name, heard] : steps) {
        MoveCamera(
            {"Virtual Cockpit", std::string(name), std::array<double, 3>{0.0, 0.0, 0.0}, std::nullopt, true});
        EXPECT_EQ(ClickHeard(), heard) << name;
    }
}

// The eye 40 m ahead of an aircraft heading east just west of the
// antimeridian lies east of it: the fixed-point differences wrap.
TEST_F(CameraSeatTest, TheOutsideEyeAcrossTheAntimeridian) {
    simhost::HostConfig config = Config(Camera("Chase", "Chase", false, {-3.0f, 2.5f, 40.0f}));
    config.start.latitudeDeg = 10.0;
    config.start.longitudeDeg = 179.99995;
    config.start.headingDeg = 90.0;
    Start(config);
    Frames(4);
    double longitude = 0.0;
    ASSERT_TRUE(host().Read("A:PLANE LONGITUDE, degrees", &longitude));
    ASSERT_GT(longitude + 40.0 / (111319.444 * std::cos(10.0 * 3.14159265358979 / 180.0)), 180.0);
    const std::array<double, 3> offset = CameraOffset();
    EXPECT_NEAR(offset[0], -3.0, 1e-3);
    EXPECT_NEAR(offset[1], 2.5, 1e-3);
    EXPECT_NEAR(offset[2], 40.0, 1e-3);
    EXPECT_EQ(ClickHeard(), kFront);
}

// Without the flight model the update never runs: the eye stays in the
// front seat outside the cockpit view. With it, a frame of dt 0 or of
// more than 1 s skips the update.
TEST_F(CameraSeatTest, RunsOnlyWithTheFlightModelAndAStep) {
    simhost::HostConfig config = Config(Camera("Rear Virtual Cockpit", "Virtual Cockpit", true));
    config.withhold.flightModel = true;
    Start(config);
    Frames(4);
    EXPECT_EQ(L("INPIT"), 0.0);
    EXPECT_EQ(host().impl().named.Check("CAMERA OFFSET BODY X"), -1);
    EXPECT_EQ(ClickHeard(), kFront);
    host_.reset();

    StartWith(Camera("Virtual Cockpit", "Virtual Cockpit", true));
    systems_test::FrameAt(host(), 1.0);
    EXPECT_EQ(ViewCalls(), std::vector<double>{1.0});
    MoveCamera({"Chase", "Chase", std::nullopt, std::nullopt, false});
    systems_test::FrameAt(host(), 1.0);  // dt 0
    systems_test::FrameAt(host(), 2.5);  // dt 1.5
    EXPECT_EQ(ViewCalls(), std::vector<double>{1.0});
    EXPECT_EQ(L("INPIT"), 1.0);
    systems_test::FrameAt(host(), 2.625);
    EXPECT_EQ(ViewCalls(), (std::vector<double>{1.0, 0.0}));
}

// A module start decides the view afresh and tells the newly loaded flight
// model that the eye is inside.
TEST_F(CameraSeatTest, AModuleRestartDecidesTheViewAgain) {
    StartWith(Camera("Virtual Cockpit", "Virtual Cockpit", true));
    Frames(4);
    EXPECT_EQ(ViewCalls(), std::vector<double>{1.0});
    host().RestartModules();
    Frames(4);
    EXPECT_EQ(ViewCalls(), std::vector<double>{1.0});  // the new load's calls
    EXPECT_EQ(L("INPIT"), 1.0);
    EXPECT_EQ(ClickHeard(), kFront);
}

}  // namespace
