// Objects entering and leaving the world: what the systems module asks of
// an added aircraft and what it sends for any added object.
#include <gtest/gtest.h>

#include "tests/systems/core/systems_host.h"

namespace {

using systems_test::KeyEventValues;
using systems_test::Requests;
using systems_test::StubConfig;

simhost::TrafficObject Jet(std::uint32_t id, const char* title) {
    simhost::TrafficObject t;
    t.id = id;
    t.atcModel = "F16C";
    t.title = title;
    t.latitudeDeg = 47.01;
    t.longitudeDeg = -122.0;
    t.altitudeFt = 5000.0;
    t.com2StandbyMhz = 118.025;
    return t;
}

class TrafficTest : public systems_test::SystemsTest {
protected:
    void SetUp() override {
        simhost::HostConfig config = StubConfig(dir_.Path());
        config.traffic = {Jet(7, "Traffic jet")};
        Start(config, 3);  // the scan of "SimStart" answered
    }
    // Requests for the data of one object after "SimStart"'s seven.
    std::vector<std::string> ObjectRequests() {
        std::vector<std::string> out;
        for (const auto& r : Requests(host()))
            if (r.kind == "object" && r.objectId != 0)
                out.push_back(std::to_string(r.requestId) + " def " + std::to_string(r.defineId) +
                              " object " + std::to_string(r.objectId) + " period " +
                              std::to_string(r.period));
        return out;
    }
};

// An added aircraft is asked for its type once (request 12, definition 4);
// any added object makes the module send the panel-light and smoke states
// again, each as the simulator holds it.
TEST_F(TrafficTest, AnAddedAircraftIsScannedOnceAndEveryAddedObjectResendsTheLights) {
    ASSERT_TRUE(host().Set("A:SMOKE ENABLE:3, bool", 1.0));
    ASSERT_TRUE(host().AddTraffic(Jet(9, "Airliner WQT_AI")));
    host().Frame();
    // Jet 7 of the start's scan is tracked every simulation frame (period 3); 9 is asked once.
    EXPECT_EQ(ObjectRequests(),
              (std::vector<std::string>{"100007 def 5 object 7 period 3", "12 def 4 object 9 period 1"}));
    EXPECT_EQ(KeyEventValues(host(), 66057),
              (std::vector<std::int64_t>{0}));  // panel lights off, as they are
    EXPECT_TRUE(KeyEventValues(host(), 66056).empty());
    EXPECT_EQ(KeyEventValues(host(), 66049), (std::vector<std::int64_t>{3}));
    std::vector<std::int64_t> off;
    for (std::int64_t i = 1; i <= 15; ++i)
        if (i != 3) off.push_back(i);
    EXPECT_EQ(KeyEventValues(host(), 66050), off);

    // Not an aircraft: no scan, the lights all the same.
    host().SimConnect().PostObjectAddRemove(true, 40, simconnect::SimObjectType::BOAT);
    host().Frame();
    EXPECT_EQ(ObjectRequests().size(), 2u);
    EXPECT_EQ(KeyEventValues(host(), 66057).size(), 2u);

    ASSERT_TRUE(host().RemoveTraffic(9));
    ASSERT_TRUE(host().RemoveTraffic(7));
    host().Frame();
    EXPECT_EQ(ObjectRequests().size(), 2u);
    EXPECT_EQ(KeyEventValues(host(), 66057).size(), 2u);
}

}  // namespace
