// The dispatcher's object-data cases on crafted messages: the traffic
// filter, the tracked aircraft's updates and the frames, each taken only
// when the message holds the whole definition. The steps they lead to are
// recorded by the doubles below.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "systems/cockpit/radios/air_to_air_tacan.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/core/connection/dispatch_steps.h"

namespace {
std::vector<std::uint32_t> g_added;  // object ids passed to AddTacanContact
std::vector<FrameData> g_frames;
int g_visualFrames = 0;
}  // namespace

void AddTacanContact(const simconnect::RecvSimObjectData& message) { g_added.push_back(message.objectId); }
void OnSimFrame(const FrameData& data) { g_frames.push_back(data); }
void RunPausedVisualFrame() { ++g_visualFrames; }

namespace {

using simconnect::kSimObjectDataHeader;

class ObjectDataTest : public testing::Test {
protected:
    void SetUp() override {
        g_added.clear();
        g_frames.clear();
        g_visualFrames = 0;
        g_tacanContacts.clear();
    }

    // A message of request, object and data, its size cut to `size` when given.
    void Deliver(std::uint32_t request, std::uint32_t object, const std::vector<std::uint8_t>& data,
                 bool byType = false, std::uint32_t cut = 0) {
        std::vector<std::uint64_t> storage((kSimObjectDataHeader + data.size() + 7) / 8 + 1, 0);
        auto* m = reinterpret_cast<simconnect::RecvSimObjectData*>(storage.data());
        m->requestId = request;
        m->objectId = object;
        std::memcpy(reinterpret_cast<std::uint8_t*>(m) + kSimObjectDataHeader, data.data(), data.size());
        const auto size = static_cast<std::uint32_t>(kSimObjectDataHeader + data.size()) - cut;
        m->size = size;
        OnObjectData(*m, size, byType);
    }

    // Definition 4: IS USER SIM, ATC MODEL and title, 256 bytes each.
    static std::vector<std::uint8_t> Traffic(const std::string& title, std::size_t titleAt = 0) {
        std::vector<std::uint8_t> data(8 + 512, 0);
        std::memcpy(data.data() + 8, "F16C", 4);
        std::memcpy(data.data() + 264 + titleAt, title.data(), title.size());
        return data;
    }

    template <typename T>
    static std::vector<std::uint8_t> Bytes(const T& value) {
        std::vector<std::uint8_t> out(sizeof value);
        std::memcpy(out.data(), &value, sizeof value);
        return out;
    }
};

TEST_F(ObjectDataTest, TrafficOfTheOutsideAiProgramIsNeverTracked) {
    Deliver(12, 7, Traffic("Traffic jet"));
    Deliver(12, 8, Traffic("Airliner WQT_AI 320"), true);
    Deliver(12, 9, Traffic("WQT_A"), true);
    Deliver(12, 10, Traffic("wqt_ai"));  // the mark is case-sensitive
    EXPECT_EQ(g_added, (std::vector<std::uint32_t>{7, 9, 10}));
}

// The title is searched within its 256 bytes, terminated or not.
TEST_F(ObjectDataTest, TheTitleIsSearchedWithinItsOwnBytes) {
    std::vector<std::uint8_t> full = Traffic(std::string(250, 'X') + "WQT_AI");
    Deliver(12, 1, full);
    std::vector<std::uint8_t> across = Traffic(std::string(252, 'X') + "WQT_");
    across.insert(across.end(), {'A', 'I'});  // past the title's 256 bytes
    Deliver(12, 2, across);
    EXPECT_EQ(g_added, (std::vector<std::uint32_t>{2}));
}

TEST_F(ObjectDataTest, AShortMessageIsIgnored) {
    Deliver(12, 7, Traffic("Traffic jet"), false, 1);
    Deliver(1, 0, Bytes(FrameData{}), false, 1);
    g_tacanContacts.push_back({7, 0, 0, 0, 0, 0});
    Deliver(100007, 7, Bytes(std::array<double, 5>{1, 2, 3, 4, 5}), false, 8);
    EXPECT_TRUE(g_added.empty());
    EXPECT_TRUE(g_frames.empty());
    EXPECT_EQ(g_tacanContacts[0].latitude, 0.0);
}

TEST_F(ObjectDataTest, ATrackedAircraftTakesItsPositionAndFrequency) {
    g_tacanContacts.push_back({7, 0, 0, 0, 0, 0});
    g_tacanContacts.push_back({9, 0, 0, 0, 0, 0});
    Deliver(100007, 7, Bytes(std::array<double, 5>{0.82, -2.13, 1524.0, 118.025, 0.0}));
    Deliver(100009, 5, Bytes(std::array<double, 5>{9, 9, 9, 9, 9}));        // an object not in the list
    Deliver(100009, 9, Bytes(std::array<double, 5>{9, 9, 9, 9, 9}), true);  // by type: not an update
    const TacanContact& c = g_tacanContacts[0];
    EXPECT_EQ(c.objectId, 7u);
    EXPECT_EQ(c.latitude, 0.82);
    EXPECT_EQ(c.longitude, -2.13);
    EXPECT_EQ(c.altitude, 1524.0);
    EXPECT_EQ(c.comStandby2Mhz, 118.025);
    EXPECT_EQ(c.isUser, 0.0);
    EXPECT_EQ(g_tacanContacts[1].latitude, 0.0);
}

TEST_F(ObjectDataTest, TheFramesGoToTheirPaths) {
    FrameData frame{1.0, 0.82, -122.0, 120.0, -0.01, 0.02, 3.14, {47.46, -122.31, 131.0}};
    Deliver(1, 0, Bytes(frame));
    Deliver(2, 0, Bytes(frame));
    Deliver(3, 0, Bytes(frame));  // a request of the client-data kind: nothing
    ASSERT_EQ(g_frames.size(), 1u);
    EXPECT_EQ(std::memcmp(&g_frames[0], &frame, sizeof frame), 0);
    EXPECT_EQ(g_visualFrames, 1);
}

}  // namespace
