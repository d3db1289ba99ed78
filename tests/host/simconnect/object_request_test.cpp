// Request periods, scans by type within a radius, and writes through
// SetDataOnSimObject.
#include <cstring>

#include "server_fixture.h"

namespace simhost::testing {
namespace {

using simconnect::DataType;
using simconnect::Period;

// Checks when requests for simulator data are answered, what a scan by type returns and how a
// client's writes are applied. RequestTest declares definition 0, a single double, for all its
// tests; Request asks for it and Frame runs one Dispatch and gives the request ids that came back,
// so a test reads as a list of frames. SetDataTest builds its own definitions instead. The journal
// tests then check the record the server keeps of accepted requests and of writes.
class RequestTest : public ServerTest {
protected:
    void SetUp() override {
        // The base has to run first, as the declaration below uses the connection it sets up.
        ServerTest::SetUp();
        ASSERT_EQ(server.AddToDataDefinition(sys, 0, "IS USER SIM", "bool", DataType::FLOAT64, 0, 0), kOk);
    }
    void Request(std::uint32_t id, Period period, std::uint32_t object = 0) {
        ASSERT_EQ(server.RequestDataOnSimObject(sys, id, 0, object, period, 0, 0, 0, 0), kOk);
    }
    // Request ids of the data messages of one Dispatch.
    std::vector<std::uint32_t> Frame(bool simFrame) {
        server.Dispatch(simFrame);
        std::vector<std::uint32_t> ids;
        // Every message is read as object data, so Frame suits only dispatches that deliver
        // nothing else. Tests expecting an event take the ids another way.
        for (const Received& m : client.Take())
            ids.push_back(m.As<simconnect::RecvSimObjectData>().requestId);
        return ids;
    }
};

TEST_F(RequestTest, PausedFramesCarryOnlyVisualFrameData) {
    Request(1, Period::SIM_FRAME);
    Request(2, Period::VISUAL_FRAME);
    Request(3, Period::ONCE);
    struct Step {
        bool simFrame;
        std::vector<std::uint32_t> expected;
    };
    const std::vector<Step> steps = {
        {false, {2}},  // paused: the ONCE request waits for a simulation frame
        {false, {2}},
        {true, {1, 3, 2}},  // sim-frame data first, then visual
        {true, {1, 2}},     // ONCE was delivered once
    };
    // Request 2 was made before 3 but comes after it on a running frame, because visual-frame data
    // follows all data tied to simulation frames.
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(Frame(steps[i].simFrame), steps[i].expected) << i;
}

TEST_F(RequestTest, SameIdReplacesAndNeverCancels) {
    Request(1, Period::SIM_FRAME);
    Request(1, Period::VISUAL_FRAME);
    // A paused frame would not show a leftover SIM_FRAME request. The running frame after NEVER
    // does, and its empty result proves that neither request survives.
    EXPECT_EQ(Frame(false), (std::vector<std::uint32_t>{1}));
    Request(1, Period::NEVER);
    EXPECT_TRUE(Frame(true).empty());
}

TEST_F(RequestTest, RequestsMadeInsideDispatchStartWithTheNextOne) {
    client.onMessage = [&](const simconnect::Recv& m) {
        // This runs while the server is in Dispatch, so the request is added in the middle of a
        // delivery.
        if (m.id == simconnect::RECV_ID_EVENT) Request(1, Period::SIM_FRAME);
    };
    ASSERT_EQ(server.SubscribeToSystemEvent(sys, 0, "SimStart"), kOk);
    server.PostSystemEvent("SimStart", 0);
    server.Dispatch(true);
    // Only the event arrives, though the frame was a simulation frame and the new request was
    // already made.
    EXPECT_EQ(client.TakeIds(), (std::vector<std::uint32_t>{simconnect::RECV_ID_EVENT}));
    EXPECT_EQ(Frame(true), (std::vector<std::uint32_t>{1}));
}

TEST_F(RequestTest, ObjectsThatAreGoneDeliverNothing) {
    world.objects = {7};
    Request(100007, Period::SIM_FRAME, 7);
    server.Dispatch(true);
    auto got = client.Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].As<simconnect::RecvSimObjectData>().objectId, 7u);
    // The request itself is not cancelled; the object is simply no longer there to read.
    world.objects.clear();
    EXPECT_TRUE(Frame(true).empty());
}

TEST_F(RequestTest, SecondPeriodFollowsSimulationTime) {
    Request(4, Period::SECOND);
    // Data is due on the first frame and then once a full second has passed since the last
    // delivery: 0.9375 is too early, 1.0 is not. The last step sets the clock back from 1.5 to
    // 0.25, which must deliver at once and not wait for the old time to return. All the times are
    // exact in binary, so rounding cannot shift a boundary.
    const std::vector<std::pair<double, bool>> times = {{0.0, true}, {0.5, false}, {0.9375, false},
                                                        {1.0, true}, {1.5, false}, {0.25, true}};
    for (const auto& [t, due] : times) {
        world.time = t;
        EXPECT_EQ(Frame(true).size(), due ? 1u : 0u) << "t = " << t;
    }
    // Far more than a second after the last delivery at 0.25, so only the pause can hold the data
    // back.
    world.time = 5.0;
    EXPECT_TRUE(Frame(false).empty());  // not while paused
}

TEST_F(RequestTest, ChangedFlagHoldsBackEqualData) {
    ASSERT_EQ(server.RequestDataOnSimObject(sys, 6, 0, 0, Period::SIM_FRAME,
                                            simconnect::DATA_REQUEST_FLAG_CHANGED, 0, 0, 0),
              kOk);
    // The first answer is sent whatever its value, as there is nothing to compare it with. Here
    // the variable is not in the world yet, and only its change to 1.0 brings the second message.
    EXPECT_EQ(Frame(true).size(), 1u);
    EXPECT_TRUE(Frame(true).empty());
    world.variables[{0, "IS USER SIM", "bool"}] = 1.0;
    EXPECT_EQ(Frame(true).size(), 1u);
}

TEST_F(RequestTest, ScanByTypeGivesOneNumberedEntryPerObject) {
    // Object 9 gets no variable below, yet still has to have its entry.
    world.within = {1, 5, 9};
    world.variables[{5, "IS USER SIM", "bool"}] = 0.0;
    world.variables[{1, "IS USER SIM", "bool"}] = 1.0;
    ASSERT_EQ(server.RequestDataOnSimObjectType(sys, 12, 0, 190000, simconnect::SimObjectType::AIRCRAFT),
              kOk);
    server.Dispatch(false);  // not held back by the pause
    auto got = client.Take();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(world.lastRadius, 190000.0);
    EXPECT_EQ(world.lastType, simconnect::SimObjectType::AIRCRAFT);
    for (std::uint32_t i = 0; i < 3; ++i) {
        auto m = got[i].As<simconnect::RecvSimObjectDataByType>();
        EXPECT_EQ(got[i].Id(), simconnect::RECV_ID_SIMOBJECT_DATA_BYTYPE);
        EXPECT_EQ(m.requestId, 12u);
        EXPECT_EQ(m.objectId, world.within[i]);
        // Entries count from 1, and outOf lets the client see when the last has come.
        EXPECT_EQ(m.entryNumber, i + 1);
        EXPECT_EQ(m.outOf, 3u);
    }
    EXPECT_EQ(got[0].DataAt<double>(0), 1.0);
    server.Dispatch(true);
    EXPECT_TRUE(client.messages.empty());  // a scan answers once

    // With nothing in range no message is sent, not even an empty one, so a client cannot wait for
    // an answer to every scan.
    world.within.clear();
    ASSERT_EQ(server.RequestDataOnSimObjectType(sys, 12, 0, 190000, simconnect::SimObjectType::AIRCRAFT),
              kOk);
    server.Dispatch(true);
    EXPECT_TRUE(client.messages.empty());
    // Definition 3 was not declared.
    EXPECT_EQ(server.RequestDataOnSimObjectType(sys, 12, 3, 1000, simconnect::SimObjectType::AIRCRAFT),
              kFail);
}

// The journal lists every accepted request in the order made, so a tester
// sees what a client asked for even after a scan has been answered.
TEST_F(RequestTest, TheJournalKeepsEveryAcceptedRequest) {
    world.time = 2.5;
    ASSERT_EQ(server.MapClientDataNameToID(sys, "ORVANE_QDRX", 1), kOk);
    ASSERT_EQ(server.AddToClientDataDefinition(sys, 4, 0, 48, 0, simconnect::UNUSED), kOk);
    Request(1, Period::SIM_FRAME);
    // Object 9 is not in the world; the request is accepted and recorded all the same.
    Request(12, Period::ONCE, 9);
    ASSERT_EQ(server.RequestDataOnSimObjectType(sys, 12, 0, 190000, simconnect::SimObjectType::AIRCRAFT),
              kOk);
    ASSERT_EQ(server.RequestClientData(sys, 1, 5, 4, simconnect::ClientDataPeriod::ON_SET,
                                       simconnect::CLIENT_DATA_REQUEST_FLAG_CHANGED, 0, 0, 0),
              kOk);
    // Cancelling is a request like any other and gets its own journal entry.
    Request(1, Period::NEVER);
    EXPECT_EQ(server.RequestDataOnSimObject(sys, 2, 7, 0, Period::SIM_FRAME, 0, 0, 0, 0),
              kFail);  // no definition 7
    // Client data id 6 was not mapped to a name, unlike id 1 above.
    EXPECT_EQ(server.RequestClientData(sys, 3, 6, 4, simconnect::ClientDataPeriod::ON_SET, 0, 0, 0, 0),
              kFail);

    const auto& r = server.Journal().requests;
    // Seven requests were made and two refused.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].kind, "object");
    EXPECT_EQ(r[0].t, 2.5);
    EXPECT_EQ(r[0].client, "ZT_ZR5B_SYS");
    EXPECT_EQ(r[0].period, static_cast<std::uint32_t>(Period::SIM_FRAME));
    EXPECT_EQ(r[1].requestId, 12u);
    EXPECT_EQ(r[1].objectId, 9u);
    EXPECT_EQ(r[1].period, static_cast<std::uint32_t>(Period::ONCE));
    EXPECT_EQ(r[2].kind, "by_type");
    EXPECT_EQ(r[2].radiusMeters, 190000u);
    EXPECT_EQ(r[2].objectType, static_cast<std::uint32_t>(simconnect::SimObjectType::AIRCRAFT));
    EXPECT_EQ(r[3].kind, "client_data");
    // The request named the area by id 1; the journal gives the mapped name.
    EXPECT_EQ(r[3].area, "ORVANE_QDRX");
    EXPECT_EQ(r[3].defineId, 4u);
    EXPECT_EQ(r[3].flags, simconnect::CLIENT_DATA_REQUEST_FLAG_CHANGED);
    EXPECT_EQ(r[4].period, static_cast<std::uint32_t>(Period::NEVER));
}

class SetDataTest : public ServerTest {};

TEST_F(SetDataTest, WritesReachTheWorldAndTheJournal) {
    ASSERT_EQ(
        server.AddToDataDefinition(sys, 1, "PAYLOAD STATION WEIGHT:1", "pounds", DataType::FLOAT64, 0, 0),
        kOk);
    world.time = 12.5;
    const double weight = 250.0;
    ASSERT_EQ(server.SetDataOnSimObject(sys, 1, 0, 0, 0, sizeof(weight), &weight), kOk);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((world.variables[{0, "PAYLOAD STATION WEIGHT:1", "pounds"}]), 250.0);
    ASSERT_EQ(server.Journal().setData.size(), 1u);
    const auto& j = server.Journal().setData[0];
    EXPECT_EQ(j.t, 12.5);
    EXPECT_EQ(j.client, "ZT_ZR5B_SYS");
    EXPECT_EQ(j.definition, 1u);
    EXPECT_EQ(j.variable, "PAYLOAD STATION WEIGHT:1");
    EXPECT_EQ(j.unit, "pounds");
    EXPECT_EQ(j.value, 250.0);
    EXPECT_TRUE(j.applied);

    // Readers see it at once.
    ASSERT_EQ(server.RequestDataOnSimObject(sys, 3, 1, 0, Period::ONCE, 0, 0, 0, 0), kOk);
    server.Dispatch(true);
    auto got = client.Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].DataAt<double>(0), 250.0);
}

TEST_F(SetDataTest, OnlyWholeFloat64EntriesWithinTheSizeAreWritten) {
    ASSERT_EQ(server.AddToDataDefinition(sys, 2, "A", "feet", DataType::FLOAT64, 0, 0), kOk);
    ASSERT_EQ(server.AddToDataDefinition(sys, 2, "TITLE", nullptr, DataType::STRING256, 0, 0), kOk);
    ASSERT_EQ(server.AddToDataDefinition(sys, 2, "B", "feet", DataType::FLOAT64, 0, 0), kOk);
    ASSERT_EQ(server.AddToDataDefinition(sys, 2, "C", "feet", DataType::FLOAT64, 0, 0), kOk);
    world.readOnly = {"B"};
    // A is at 0, TITLE at 8, B at 264 and C at 272, making 280 bytes in all.
    std::vector<std::uint8_t> data(8 + 256 + 8 + 8);
    const double a = 1.5, b = 2.5, c = 3.5;
    std::memcpy(data.data(), &a, 8);
    std::memcpy(data.data() + 264, &b, 8);
    std::memcpy(data.data() + 272, &c, 8);
    // At 276 bytes C would have only four of its eight, so it is dropped whole. TITLE is not
    // written either, but its 256 bytes still count, or B would be read from the wrong place.
    ASSERT_EQ(server.SetDataOnSimObject(sys, 2, 0, 0, 0, 276, data.data()), kOk);  // C does not fit
    // A reference, so the last check of the size also sees anything the refused calls might have
    // added.
    const auto& j = server.Journal().setData;
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0].variable, "A");
    EXPECT_TRUE(j[0].applied);
    EXPECT_EQ(j[1].variable, "B");
    EXPECT_EQ(j[1].value, 2.5);
    // A write the world turns down is still recorded, with the value the client sent.
    EXPECT_FALSE(j[1].applied);
    EXPECT_EQ(world.variables.count({0, "C", "feet"}), 0u);

    // Null data, a size of zero and an undefined definition are each refused before anything is
    // recorded.
    EXPECT_EQ(server.SetDataOnSimObject(sys, 2, 0, 0, 0, 8, nullptr), kFail);
    EXPECT_EQ(server.SetDataOnSimObject(sys, 2, 0, 0, 0, 0, data.data()), kFail);
    EXPECT_EQ(server.SetDataOnSimObject(sys, 9, 0, 0, 0, 8, data.data()), kFail);
    EXPECT_EQ(j.size(), 2u);
}

}  // namespace
}  // namespace simhost::testing
