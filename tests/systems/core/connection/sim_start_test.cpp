// "SimStart": the requests it makes, and the airborne start it hands to the
// flight model through the block.
#include <gtest/gtest.h>

#include "tests/systems/core/systems_host.h"

namespace {

using addon_test::TempDir;
using systems_test::Requests;
using systems_test::StubConfig;
using Request = simhost::SimConnectJournal::Request;

// Turns one recorded request into a line of text with just the fields compared for its kind, so a
// whole sequence can be checked at once and a mismatch reads clearly. A traffic scan becomes
// "by_type 12 def 4 radius 190000 type 2", without a period. A field left out here goes unchecked
// in the expected list.
std::string Describe(const Request& r) {
    std::string out = r.kind + " " + std::to_string(r.requestId) + " def " + std::to_string(r.defineId);
    if (r.kind == "object") out += " object " + std::to_string(r.objectId);
    if (r.kind == "by_type")
        out += " radius " + std::to_string(r.radiusMeters) + " type " + std::to_string(r.objectType);
    if (r.kind == "client_data") out += " " + r.area + " flags " + std::to_string(r.flags);
    if (r.kind != "by_type") out += " period " + std::to_string(r.period);
    return out;
}

std::vector<std::string> Described(const std::vector<Request>& requests) {
    std::vector<std::string> out;
    for (const Request& r : requests) out.push_back(Describe(r));
    return out;
}

TEST(SimStart, RequestsTheFramesTheClientDataAndTheTrafficScan) {
    TempDir dir;
    simhost::Host host(StubConfig(dir.Path()));
    ASSERT_TRUE(host.Start(nullptr));
    host.Frame();  // OPEN; "SimStart" follows
    // The connection's opening alone must request nothing; all seven requests come with the second
    // frame.
    EXPECT_TRUE(Requests(host).empty());
    host.Frame();
    // Compared element by element, so a missing request, an extra one or a changed order fails as
    // well.
    EXPECT_EQ(Described(Requests(host)),
              (std::vector<std::string>{
                  "object 1 def 0 object 0 period 3",                     // SIM_FRAME
                  "object 2 def 0 object 0 period 2",                     // VISUAL_FRAME
                  "client_data 3 def 0 SquawkBox Data flags 1 period 3",  // ON_SET, CHANGED
                  "client_data 4 def 1 SquawkBox Data flags 1 period 3",
                  "client_data 5 def 4 ORVANE_QDRX flags 1 period 3",
                  "client_data 6 def 5 ORVANE_PRX_QDRX flags 1 period 3",
                  "by_type 12 def 4 radius 190000 type 2",  // aircraft
              }));
    // A new connection after a module restart asks again.
    host.RestartModules();
    // Two frames again, as after the first start. The journal still holds the earlier seven
    // requests, so 7 + 7 gives 14.
    host.Frame();
    host.Frame();
    EXPECT_EQ(Requests(host).size(), 14u);
}

struct AirborneCase {
    const char* name;
    bool onGround;
    double indicatedKt;
    double initAirspeedKt;  // what the block holds after "SimStart"
    double initMode;
};

class AirborneStart : public testing::TestWithParam<AirborneCase> {};

TEST_P(AirborneStart, WritesTheStartIntoTheBlockOnlyInTheAir) {
    const AirborneCase& c = GetParam();
    TempDir dir;
    simhost::HostConfig config = StubConfig(dir.Path());
    config.start.onGround = c.onGround;
    config.start.altitudeFt = c.onGround ? 0.0 : 8000.0;
    config.start.airspeedKt = c.indicatedKt;
    simhost::Host host(config);
    ASSERT_TRUE(host.Start(nullptr));
    // The case's ground flag and speed are set before the first frame and match the configured
    // start, so both sources tell the module the same.
    ASSERT_TRUE(host.Pin("A:SIM ON GROUND, bool", c.onGround ? 1.0 : 0.0));
    ASSERT_TRUE(host.Pin("A:AIRSPEED INDICATED, knots", c.indicatedKt));
    host.Frame();
    // No case expects -1, so a variable left unwritten can't pass for a 0 read from the block.
    double speed = -1.0, mode = -1.0;
    ASSERT_TRUE(host.Read("B:initAirspeedKt", &speed));
    EXPECT_EQ(speed, 0.0);  // nothing before "SimStart"
    host.Frame();
    ASSERT_TRUE(host.Read("B:initAirspeedKt", &speed));
    ASSERT_TRUE(host.Read("B:initMode", &mode));
    EXPECT_EQ(speed, c.initAirspeedKt);
    EXPECT_EQ(mode, c.initMode);
}

// The first two cases both indicate 0 knots and differ in being on the ground: there the block
// stays at 0, in the air it gets 300 and mode 1. At 250 knots the indicated speed itself is handed
// over. The names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Starts, AirborneStart,
                         testing::Values(AirborneCase{"OnTheGround", true, 0.0, 0.0, 0.0},
                                         AirborneCase{"AirborneAtZeroKnots", false, 0.0, 300.0, 1.0},
                                         AirborneCase{"AirborneAt250Knots", false, 250.0, 250.0, 1.0}),
                         [](const testing::TestParamInfo<AirborneCase>& info) { return info.param.name; });

}  // namespace
