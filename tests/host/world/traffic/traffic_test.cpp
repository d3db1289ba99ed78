// The traffic: other aircraft that the SimConnect world serves by object
// id and by distance, entering and leaving with their system events.
#include <gtest/gtest.h>

#include "tests/host/test_host.h"

namespace simhost::test {
namespace {

using simconnect::SimObjectType;

// All traffic shares one longitude, so only latitude and altitude set it apart. The model, title
// and standby frequency are read back by the variables test.
TrafficObject Aircraft(std::uint32_t id, double latitudeDeg, double altitudeFt) {
    TrafficObject t;
    t.id = id;
    t.atcModel = "F16C";
    t.title = "Traffic jet";
    t.latitudeDeg = latitudeDeg;
    t.longitudeDeg = -122.0;
    t.altitudeFt = altitudeFt;
    t.com2StandbyMhz = 118.025;
    return t;
}

// Each test starts a host of its own in a temporary directory. The directory is declared before
// the host, so the host is destroyed first, while its files still exist.
class TrafficTest : public testing::Test {
protected:
    void SetUp() override {
        HostConfig config = FixtureConfig(dir_.Path());
        // The user aircraft is at latitude 47.0: id 7 is 0.1 degree north, about 11 km, id 8 two
        // degrees north, and id 12 straight above.
        config.traffic = {Aircraft(7, 47.1, 5000.0), Aircraft(8, 49.0, 0.0), Aircraft(12, 47.0, 10000.0)};
        host_ = std::make_unique<Host>(config);
        std::string error;
        ASSERT_TRUE(host_->Start(&error)) << error;
    }
    SimConnectPort& port() { return host_->impl().port; }

    TempDir dir_;
    std::unique_ptr<Host> host_;
};

TEST_F(TrafficTest, ObjectsWithinARadiusAreTheUserAircraftAndTheTrafficInIt) {
    using Ids = std::vector<std::uint32_t>;
    // The vectors are compared in order as well: the user aircraft, id 0, comes first, then the
    // traffic by rising id.
    EXPECT_EQ(port().ObjectsWithin(190000.0, SimObjectType::AIRCRAFT), (Ids{0, 7, 12}));  // 8 is 222 km away
    EXPECT_EQ(port().ObjectsWithin(190000.0, SimObjectType::ALL), (Ids{0, 7, 12}));
    EXPECT_EQ(port().ObjectsWithin(300000.0, SimObjectType::AIRCRAFT), (Ids{0, 7, 8, 12}));
    // The distance is the slant one, height included: 10000 ft is 3048 m, inside 3100 m but
    // outside 3000 m, although the ground distance is nil.
    EXPECT_EQ(port().ObjectsWithin(3100.0, SimObjectType::AIRCRAFT), (Ids{0, 12}));  // 3048 m straight above
    EXPECT_EQ(port().ObjectsWithin(3000.0, SimObjectType::AIRCRAFT), (Ids{0}));
    // USER narrows the list to id 0, while AIRCRAFT and ALL above include the user aircraft
    // together with the traffic.
    EXPECT_EQ(port().ObjectsWithin(190000.0, SimObjectType::USER), (Ids{0}));
    EXPECT_EQ(port().ObjectsWithin(190000.0, SimObjectType::BOAT), (Ids{}));
}

TEST_F(TrafficTest, AnObjectAnswersForItsOwnVariablesInAnyUnit) {
    struct Case {
        const char* datum;
        const char* unit;
        double expected;
    };
    // The unit belongs to the request, not to the stored field: 5000 ft reads as 5000 * 0.3048 =
    // 1524 m. The suffix :2 picks the second COM radio.
    const Case cases[] = {
        {"PLANE LATITUDE", "degrees", 47.1},
        {"PLANE LATITUDE", "radians", 47.1 * 3.14159265358979323846 / 180.0},
        {"PLANE LONGITUDE", "degrees", -122.0},
        {"PLANE ALTITUDE", "feet", 5000.0},
        {"PLANE ALTITUDE", "meters", 1524.0},
        {"COM STANDBY FREQUENCY:2", "MHz", 118.025},
        {"IS USER SIM", "bool", 0.0},
    };
    for (const Case& c : cases) {
        // Starts at -1 for each case, so the 0 expected for IS USER SIM must really have been
        // written.
        double v = -1.0;
        EXPECT_TRUE(port().ReadVariable(7, port().Resolve(c.datum, c.unit), &v)) << c.datum;
        EXPECT_NEAR(v, c.expected, 1e-9) << c.datum << " in " << c.unit;
    }
    std::string text;
    EXPECT_TRUE(port().ReadString(7, port().Resolve("ATC MODEL", "string"), &text));
    EXPECT_EQ(text, "F16C");
    EXPECT_TRUE(port().ReadString(7, port().Resolve("title", "string"), &text));
    EXPECT_EQ(text, "Traffic jet");

    double v = 0.0;
    // Each refusal has its own cause: a variable that traffic lacks, a unit of another dimension,
    // an unknown id.
    EXPECT_FALSE(
        port().ReadVariable(7, port().Resolve("AIRSPEED INDICATED", "knots"), &v));  // not a traffic variable
    EXPECT_FALSE(port().ReadVariable(7, port().Resolve("PLANE ALTITUDE", "knots"), &v));     // not a length
    EXPECT_FALSE(port().ReadVariable(99, port().Resolve("PLANE LATITUDE", "degrees"), &v));  // no such object
    EXPECT_FALSE(port().ReadString(99, port().Resolve("TITLE", "string"), &text));
    // Traffic variables cannot be written through the port, even in a unit that reads well.
    EXPECT_FALSE(port().WriteVariable(7, port().Resolve("PLANE ALTITUDE", "feet"), 1.0));
    EXPECT_TRUE(port().ObjectExists(7));
    EXPECT_FALSE(port().ObjectExists(99));
}

// A client of its own, recording the events it is sent.
std::vector<simconnect::RecvEventObjectAddRemove> g_received;
// The test passes no context to this plain callback, so it collects into a global. Message kinds
// other than the two event ids are dropped.
void Record(simconnect::Recv* data, std::uint32_t, void*) {
    if (data->id == simconnect::RECV_ID_EVENT || data->id == simconnect::RECV_ID_EVENT_OBJECT_ADDREMOVE) {
        simconnect::RecvEventObjectAddRemove e{};
        // A plain event is shorter than an add/remove event. Copying no more than the message's
        // own size avoids reading past it, and the zeroed struct leaves the missing object type at
        // 0.
        std::memcpy(&e, data, std::min<std::size_t>(data->size, sizeof e));
        g_received.push_back(e);
    }
}

TEST_F(TrafficTest, TrafficComesAndGoesWithItsEventsAndTheSoundIsSwitched) {
    SimConnectServer& server = host_->SimConnect();
    simconnect::HANDLE probe = nullptr;
    ASSERT_EQ(server.Open(&probe, "probe", 0), platform::kOk);
    // Called just once: the test relies on the later Frame calls to bring further messages to
    // Record.
    ASSERT_EQ(server.CallDispatch(probe, Record, nullptr), platform::kOk);
    server.SubscribeToSystemEvent(probe, 57, "ObjectAdded");
    server.SubscribeToSystemEvent(probe, 58, "ObjectRemoved");
    server.SubscribeToSystemEvent(probe, 5, "Sound");
    host_->Frame();
    // Whatever the frame before this delivered is dropped, so the count at the end covers only
    // what follows.
    g_received.clear();

    EXPECT_TRUE(host_->AddTraffic(Aircraft(9, 47.0, 2000.0)));
    // The refused calls must stay silent too: the four events counted below leave no room for one
    // from a repeated id, id 0 or the second removal.
    EXPECT_FALSE(host_->AddTraffic(Aircraft(9, 47.0, 2000.0)));  // in use
    EXPECT_FALSE(host_->AddTraffic(Aircraft(0, 47.0, 2000.0)));  // the user aircraft's
    host_->Frame();
    EXPECT_TRUE(port().ObjectExists(9));
    EXPECT_TRUE(host_->RemoveTraffic(9));
    EXPECT_FALSE(host_->RemoveTraffic(9));
    host_->Sound(false);
    host_->Sound(true);
    host_->Frame();
    EXPECT_FALSE(port().ObjectExists(9));

    // An ASSERT, since the lines below index four entries. They come in the order of the calls:
    // added, removed, sound off, sound on. Each carries the client's own event id, and its data is
    // the object id or, for the sound, 0 or 1.
    ASSERT_EQ(g_received.size(), 4u);
    const std::uint32_t aircraft = static_cast<std::uint32_t>(SimObjectType::AIRCRAFT);
    EXPECT_EQ(g_received[0].id, static_cast<std::uint32_t>(simconnect::RECV_ID_EVENT_OBJECT_ADDREMOVE));
    EXPECT_EQ(g_received[0].eventId, 57u);
    EXPECT_EQ(g_received[0].data, 9u);
    EXPECT_EQ(g_received[0].objectType, aircraft);
    EXPECT_EQ(g_received[1].eventId, 58u);
    EXPECT_EQ(g_received[1].data, 9u);
    EXPECT_EQ(g_received[1].objectType, aircraft);
    EXPECT_EQ(g_received[2].id, static_cast<std::uint32_t>(simconnect::RECV_ID_EVENT));
    EXPECT_EQ(g_received[2].eventId, 5u);
    EXPECT_EQ(g_received[2].data, 0u);
    EXPECT_EQ(g_received[3].data, 1u);
}

// Outside the fixture, whose SetUp demands a start that succeeds. Start itself reports the
// repeated id, and the constructor still accepts the configuration.
TEST(Traffic, AnIdGivenTwiceStopsTheStart) {
    TempDir dir;
    HostConfig config = FixtureConfig(dir.Path());
    config.traffic = {Aircraft(7, 47.0, 0.0), Aircraft(7, 47.1, 0.0)};
    Host host(config);
    std::string error;
    EXPECT_FALSE(host.Start(&error));
    EXPECT_EQ(error, "traffic id 7 is 0 or given twice");
}

}  // namespace
}  // namespace simhost::test
