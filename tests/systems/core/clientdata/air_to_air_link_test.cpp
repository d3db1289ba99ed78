// The air-to-air TACAN link in the host: the own channel published through
// the COM 2 standby frequency, and the aircraft tracked by type.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/systems/core/systems_host.h"

namespace {

using systems_test::KeyEventValues;
using systems_test::Requests;
using systems_test::StubConfig;

constexpr std::int64_t kComStandby2 = 66443;

simhost::TrafficObject Aircraft(std::uint32_t id, const char* model) {
    simhost::TrafficObject t;
    t.id = id;
    t.atcModel = model;
    t.title = "Traffic";
    t.latitudeDeg = 47.01;
    t.longitudeDeg = -122.0;
    t.altitudeFt = 5000.0;
    t.com2StandbyMhz = 118.0;
    return t;
}

std::vector<std::uint32_t> TrackedObjects(simhost::Host& host) {
    std::vector<std::uint32_t> out;
    for (const auto& r : Requests(host))
        if (r.kind == "object" && r.defineId == 5) out.push_back(r.objectId);
    return out;
}

class AirToAirLink : public systems_test::SystemsTest {};

// TACAN 1X: 118.000 MHz (0x11800), sent until the simulator shows it.
TEST_F(AirToAirLink, TheOwnChannelGoesOutAsTheCom2StandbyFrequency) {
    // Another value in the simulator: the own channel again in every frame until it shows.
    ASSERT_TRUE(host().Pin("A:COM STANDBY FREQUENCY:2, MHz", 121.15));
    Frames(3);
    EXPECT_EQ(KeyEventValues(host(), kComStandby2), (std::vector<std::int64_t>{0x11800, 0x11800, 0x11800}));
    ASSERT_TRUE(host().Unpin("A:COM STANDBY FREQUENCY:2, MHz"));
    Frames(3);
    EXPECT_NEAR(A("COM STANDBY FREQUENCY:2, MHz"), 118.0, 1e-9);
    EXPECT_EQ(KeyEventValues(host(), kComStandby2).size(), 4u);  // once more, then it shows
}

// Each channel and band from the settings file, once the simulator shows
// another value: (c + 4719) x 25 kHz, plus 3150 for Y, sent as BCD of
// 10 kHz units and then shown.
TEST_F(AirToAirLink, TheEncodingOfEachChannelAndBand) {
    struct Case {
        std::int32_t channel, bandY;
        std::int64_t key;
        double mhz;
    };
    const Case cases[] = {
        {1, 0, 0x11800, 118.000}, {2, 0, 0x11802, 118.025},   {126, 0, 0x12112, 121.125},
        {1, 1, 0x12115, 121.150}, {126, 1, 0x12427, 124.275},
    };
    for (const Case& c : cases) {
        simhost::HostConfig config = StubConfig(dir_.Path() / std::to_string(c.channel * 2 + c.bandY));
        std::vector<std::uint8_t> navrad(8);
        std::memcpy(navrad.data(), &c.channel, 4);
        std::memcpy(navrad.data() + 4, &c.bandY, 4);
        config.configFiles = {{"NAVRAD.kpdx", navrad}};
        Start(config, 4);
        ASSERT_TRUE(host().Set("A:COM STANDBY FREQUENCY:2, MHz", 130.0));  // another value shown
        Frames(2);
        const std::vector<std::int64_t> sent = KeyEventValues(host(), kComStandby2);
        ASSERT_FALSE(sent.empty()) << c.channel << " " << c.bandY;
        EXPECT_EQ(sent.back(), c.key) << c.channel << " " << c.bandY;
        EXPECT_NEAR(A("COM STANDBY FREQUENCY:2, MHz"), c.mhz, 1e-9) << c.channel << " " << c.bandY;
    }
}

// Only the listed types, compared whole and case-sensitively, and not the
// user's own aircraft; an aircraft listed already is asked for nothing more,
// but the own channel goes out again.
TEST_F(AirToAirLink, AircraftOfTheListedTypesAreTrackedEveryFrame) {
    for (auto [id, model] : {std::pair{20u, "F15E"}, {21u, "f15e"}, {22u, "F15E "}, {23u, "B738"}, {24u, "ZR5D"}})
        ASSERT_TRUE(host().AddTraffic(Aircraft(id, model)));
    Frames(2);
    EXPECT_EQ(TrackedObjects(host()), (std::vector<std::uint32_t>{20, 24}));
    const std::size_t sent = KeyEventValues(host(), kComStandby2).size();
    host().SimConnect().PostObjectAddRemove(true, 20, simconnect::SimObjectType::AIRCRAFT);
    Frames(2);
    EXPECT_EQ(TrackedObjects(host()), (std::vector<std::uint32_t>{20, 24}));
    EXPECT_EQ(KeyEventValues(host(), kComStandby2).size(), sent + 1);
}

}  // namespace
