// Client-data areas shared by all clients, and who hears of each write.
#include <cstring>

#include "server_fixture.h"

namespace simhost::testing {
namespace {

using simconnect::CLIENT_DATA_REQUEST_FLAG_CHANGED;
using simconnect::ClientDataPeriod;
using simconnect::CLIENTDATATYPE_FLOAT64;
using simconnect::HANDLE;

constexpr const char* kPrx = "ORVANE_PRX_QDRX";

// Gives each test two connections that look at one 352-byte area through different definitions.
// Both standing requests carry the CHANGED flag, so who receives a message shows which bytes the
// server took as changed.
class ClientDataTest : public ServerTest {
protected:
    // The systems module's failure area (id 2): the whole area as
    // definition 5 requested on change as request 6, and slot 33 as
    // definition 6; a second client watching slot 33 alone.
    void SetUp() override {
        ServerTest::SetUp();
        ASSERT_EQ(server.MapClientDataNameToID(sys, kPrx, 2), kOk);
        ASSERT_EQ(server.CreateClientData(sys, 2, 352, 0), kOk);
        ASSERT_EQ(server.AddToClientDataDefinition(sys, 5, 0, 352, 0, simconnect::UNUSED), kOk);
        // Slot 33 starts at 33 * 8 = 264, so this definition covers bytes 264 to 271. The size is
        // given as a type constant here and as a plain 8 for the watcher below; both mean eight
        // bytes.
        ASSERT_EQ(
            server.AddToClientDataDefinition(sys, 6, 264, CLIENTDATATYPE_FLOAT64, 0, simconnect::UNUSED),
            kOk);
        ASSERT_EQ(server.RequestClientData(sys, 2, 6, 5, ClientDataPeriod::ON_SET,
                                           CLIENT_DATA_REQUEST_FLAG_CHANGED, 0, 0, 0),
                  kOk);
        tool = watcher.Connect(server, "watcher");
        // The watcher reaches the same area under its own id 0 while sys uses 2: ids belong to a
        // connection, and the name is what they share.
        ASSERT_EQ(server.MapClientDataNameToID(tool, kPrx, 0), kOk);
        ASSERT_EQ(server.AddToClientDataDefinition(tool, 0, 264, 8, 0, simconnect::UNUSED), kOk);
        ASSERT_EQ(server.RequestClientData(tool, 0, 1, 0, ClientDataPeriod::ON_SET,
                                           CLIENT_DATA_REQUEST_FLAG_CHANGED, 0, 0, 0),
                  kOk);
        // Delivers what connecting the watcher queued, so that the Take below empties it and tests
        // count their own messages alone.
        server.Dispatch(true);
        watcher.Take();
    }
    // Writes as sys, so sys is the writer in the journal and also one of the receivers. A failed
    // assertion here leaves only this helper, and the calling test goes on.
    void WriteSlot33(double value) {
        ASSERT_EQ(server.SetClientData(sys, 2, 6, 0, 0, sizeof(value), &value), kOk);
    }

    Recorder watcher;
    HANDLE tool = nullptr;
};

TEST_F(ClientDataTest, ChangedWritesReachEveryRequesterOnce) {
    world.time = 3.0;
    WriteSlot33(1.0);
    EXPECT_TRUE(client.messages.empty());  // at the next Dispatch
    server.Dispatch(false);
    auto mine = client.Take();
    ASSERT_EQ(mine.size(), 1u);  // the writer hears its own write
    auto header = mine[0].As<simconnect::RecvClientData>();
    EXPECT_EQ(mine[0].Id(), simconnect::RECV_ID_CLIENT_DATA);
    EXPECT_EQ(header.requestId, 6u);
    EXPECT_EQ(header.defineId, 5u);
    // A message carries the whole definition although eight bytes changed, so the value sits at
    // offset 264 here. The watcher's definition itself starts at 264 and finds the same value at
    // offset 0.
    ASSERT_EQ(mine[0].Data().size(), 352u);
    EXPECT_EQ(mine[0].DataAt<double>(264), 1.0);
    auto theirs = watcher.Take();
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(theirs[0].bytes.size(), simconnect::kSimObjectDataHeader + 8);
    EXPECT_EQ(theirs[0].DataAt<double>(0), 1.0);
    // Held by reference so that the size check at the end of the test sees the entry added by the
    // second write.
    const auto& j = server.Journal().clientData;
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0].t, 3.0);
    EXPECT_EQ(j[0].area, kPrx);
    EXPECT_EQ(j[0].offset, 264u);
    EXPECT_EQ(j[0].size, 8u);
    EXPECT_EQ(j[0].writer, "ZT_ZR5B_SYS");

    server.Dispatch(true);
    WriteSlot33(1.0);  // the same bytes again: nobody hears of it
    server.Dispatch(true);
    EXPECT_TRUE(client.messages.empty());
    EXPECT_TRUE(watcher.messages.empty());
    // The unchanged write is journaled all the same: the journal records writes, while the CHANGED
    // flag only decides who is told.
    EXPECT_EQ(j.size(), 2u);
}

TEST_F(ClientDataTest, OutsideWritesAreDeliveredToRequestersOfTheChangedBytes) {
    const double airspeed = 250.0;
    // Changes bytes 0 to 7, which the whole-area request of sys covers and the watcher's request,
    // starting at 264, does not.
    EXPECT_TRUE(server.WriteClientDataOutside(kPrx, 0, &airspeed, 8, "failure tool"));
    server.Dispatch(true);
    auto mine = client.Take();
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].DataAt<double>(0), 250.0);
    EXPECT_TRUE(watcher.messages.empty());  // slot 33 did not change
    EXPECT_EQ(server.Journal().clientData.back().writer, "failure tool");
    EXPECT_EQ(server.AreaBytes(kPrx)[0], mine[0].Data()[0]);

    // The write would end at 348 + 8 = 356, beyond 352. An outside write that does not fit is
    // refused whole, whereas a client's SetClientData is cut to what fits.
    EXPECT_FALSE(server.WriteClientDataOutside(kPrx, 348, &airspeed, 8, "failure tool"));  // past the end
    EXPECT_FALSE(server.WriteClientDataOutside("NO_SUCH_AREA", 0, &airspeed, 8, "failure tool"));
    EXPECT_FALSE(server.WriteClientDataOutside(kPrx, 0, nullptr, 8, "failure tool"));
    // The one entry is the accepted write; the three refused ones left no trace.
    EXPECT_EQ(server.Journal().clientData.size(), 1u);
}

// Both writes come before a single Dispatch, and each message keeps the bytes of its own write. If
// the bytes were read at delivery, both messages would say 1.0, and merging them would lose the
// 2.0.
TEST_F(ClientDataTest, EachChangeIsItsOwnMessageWithTheBytesAsWritten) {
    WriteSlot33(2.0);
    WriteSlot33(1.0);
    server.Dispatch(true);
    auto theirs = watcher.Take();
    ASSERT_EQ(theirs.size(), 2u);
    EXPECT_EQ(theirs[0].DataAt<double>(0), 2.0);
    EXPECT_EQ(theirs[1].DataAt<double>(0), 1.0);
}

TEST_F(ClientDataTest, AWriteFromInsideDispatchIsHeardAtTheNextOne) {
    ASSERT_EQ(server.SubscribeToSystemEvent(sys, 0, "SimStart"), kOk);
    client.onMessage = [&](const simconnect::Recv& m) {
        // Reacts to the event alone. Without the check, the client-data message that this write
        // causes would set off another write.
        if (m.id == simconnect::RECV_ID_EVENT) WriteSlot33(4.0);
    };
    server.PostSystemEvent("SimStart", 0);
    server.Dispatch(true);
    EXPECT_EQ(client.TakeIds(), (std::vector<std::uint32_t>{simconnect::RECV_ID_EVENT}));
    EXPECT_TRUE(watcher.messages.empty());
    server.Dispatch(true);
    EXPECT_EQ(client.TakeIds(), (std::vector<std::uint32_t>{simconnect::RECV_ID_CLIENT_DATA}));
    EXPECT_EQ(watcher.Take().size(), 1u);
}

// Without the flag it counts whether a write touches the requested bytes, not whether they change.
// The area starts as zeros, so writing 0.0 changes nothing and is still delivered. The write at
// 256 ends at byte 263, one short of the slot, so one message is expected.
TEST_F(ClientDataTest, WithoutChangedEveryTouchingWriteIsDelivered) {
    ASSERT_EQ(server.RequestClientData(tool, 0, 1, 0, ClientDataPeriod::ON_SET, 0, 0, 0, 0), kOk);
    WriteSlot33(0.0);  // unchanged bytes, but touched
    const double other = 5.0;
    EXPECT_TRUE(server.WriteClientDataOutside(kPrx, 256, &other, 8, "failure tool"));  // next to slot 33
    server.Dispatch(true);
    EXPECT_EQ(watcher.Take().size(), 1u);
}

TEST_F(ClientDataTest, AreasAreSharedAndCreatedOnce) {
    ASSERT_EQ(server.MapClientDataNameToID(tool, "ORVANE_QDRX", 1), kOk);
    EXPECT_EQ(server.CreateClientData(tool, 0, 352, 0), kOk);  // exists with that size
    EXPECT_EQ(server.CreateClientData(tool, 0, 48, 0), kFail);
    EXPECT_EQ(server.CreateClientData(tool, 1, 0, 0), kFail);
    // SimConnect limits a client-data area to 8192 bytes, so 9000 is refused here, and further
    // down so is a definition of 8 bytes at 8190, which would end at 8198.
    EXPECT_EQ(server.CreateClientData(tool, 1, 9000, 0), kFail);
    EXPECT_EQ(server.CreateClientData(tool, 7, 48, 0), kFail);  // no name for the id
    // Within a connection an id and a name are tied one to one. Id 1 cannot take a second name and
    // the name cannot take a second id, but repeating the same pair succeeds.
    EXPECT_EQ(server.MapClientDataNameToID(tool, "OTHER", 1), kFail);
    EXPECT_EQ(server.MapClientDataNameToID(tool, "ORVANE_QDRX", 3), kFail);
    EXPECT_EQ(server.MapClientDataNameToID(tool, "ORVANE_QDRX", 1), kOk);
    // Mapping a name does not create its area, so there are no bytes yet; the area created in
    // SetUp reads as zeros.
    EXPECT_TRUE(server.AreaBytes("ORVANE_QDRX").empty());
    EXPECT_EQ(server.AreaBytes(kPrx), std::vector<std::uint8_t>(352, 0));
    // Both attempts to fill definition 9 fail and leave nothing behind, which is why the
    // SetClientData below has no definition to use.
    EXPECT_EQ(server.AddToClientDataDefinition(tool, 9, 0, 0, 0, 0), kFail);
    EXPECT_EQ(server.AddToClientDataDefinition(tool, 9, 8190, 8, 0, 0), kFail);
    EXPECT_EQ(server.SetClientData(tool, 0, 9, 0, 0, 8, &tool), kFail);  // no such definition
}

// A request may be made before its area exists. It succeeds and stays quiet, while a write to the
// same area fails until someone creates it.
TEST_F(ClientDataTest, AnAreaNobodyCreatedWaitsSilently) {
    ASSERT_EQ(server.MapClientDataNameToID(sys, "SquawkBox Data", 0), kOk);
    ASSERT_EQ(server.AddToClientDataDefinition(sys, 0, 0, 1, 0, 0), kOk);
    ASSERT_EQ(server.AddToClientDataDefinition(sys, 2, 17, 1, 0, 0), kOk);
    ASSERT_EQ(server.RequestClientData(sys, 0, 3, 0, ClientDataPeriod::ON_SET,
                                       CLIENT_DATA_REQUEST_FLAG_CHANGED, 0, 0, 0),
              kOk);
    const std::uint8_t one = 1;
    EXPECT_EQ(server.SetClientData(sys, 0, 2, 0, 0, 1, &one), kFail);
    server.Dispatch(true);
    EXPECT_TRUE(client.messages.empty());

    // Twenty bytes make room for both definitions, at offsets 0 and 17. The earlier mapping,
    // definitions and request now work without being repeated.
    server.CreateAreaOutside("SquawkBox Data", 20);
    EXPECT_TRUE(server.WriteClientDataOutside("SquawkBox Data", 0, &one, 1, "pilot client"));
    EXPECT_EQ(server.SetClientData(sys, 0, 2, 0, 0, 1, &one), kOk);  // byte 17: request 3 does not care
    server.Dispatch(true);
    auto got = client.Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].As<simconnect::RecvClientData>().requestId, 3u);
    EXPECT_EQ(got[0].Data(), std::vector<std::uint8_t>{1});
    EXPECT_EQ(server.AreaBytes("SquawkBox Data")[17], 1);
}

TEST_F(ClientDataTest, WritesAreCutToTheDefinitionAndTheArea) {
    server.CreateAreaOutside("small", 4);
    ASSERT_EQ(server.MapClientDataNameToID(sys, "small", 9), kOk);
    ASSERT_EQ(server.AddToClientDataDefinition(sys, 20, 2, 8, 0, 0), kOk);
    ASSERT_EQ(server.AddToClientDataDefinition(sys, 21, 10, 1, 0, 0), kOk);
    const std::uint8_t data[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Definition 20 covers bytes 2 to 9, but the area ends after byte 3. Of the twelve bytes
    // offered, eight fit the definition and two fit the area, so 1 and 2 land at offsets 2 and 3.
    // The journal gives the cut size, and the call still succeeds.
    ASSERT_EQ(server.SetClientData(sys, 9, 20, 0, 0, sizeof(data), data), kOk);
    EXPECT_EQ(server.AreaBytes("small"), (std::vector<std::uint8_t>{0, 0, 1, 2}));
    EXPECT_EQ(server.Journal().clientData.back().size, 2u);
    EXPECT_EQ(server.SetClientData(sys, 9, 21, 0, 0, 1, data), kFail);  // wholly outside
    // A length of zero is an error, not a write that does nothing.
    EXPECT_EQ(server.SetClientData(sys, 9, 20, 0, 0, 0, data), kFail);

    // A request reaching past the end reads zeros there.
    ASSERT_EQ(server.RequestClientData(sys, 9, 30, 20, ClientDataPeriod::ONCE, 0, 0, 0, 0), kOk);
    server.Dispatch(true);
    auto got = client.Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Data(), (std::vector<std::uint8_t>{1, 2, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ClientDataTest, VisualFrameRequestsRepeatAndChangedHoldsThemBack) {
    ASSERT_EQ(server.RequestClientData(tool, 0, 2, 0, ClientDataPeriod::VISUAL_FRAME, 0, 0, 0, 0), kOk);
    ASSERT_EQ(server.RequestClientData(tool, 0, 3, 0, ClientDataPeriod::VISUAL_FRAME,
                                       CLIENT_DATA_REQUEST_FLAG_CHANGED, 0, 0, 0),
              kOk);
    // Runs one Dispatch and returns the request ids in the order of delivery, so each call stands
    // for one frame.
    auto requests = [&] {
        server.Dispatch(false);
        std::vector<std::uint32_t> ids;
        for (const Received& m : watcher.Take()) ids.push_back(m.As<simconnect::RecvClientData>().requestId);
        return ids;
    };
    // Request 3 has sent nothing yet, so the first frame serves it even with the CHANGED flag. On
    // the next frame the bytes are the same and just request 2 repeats.
    EXPECT_EQ(requests(), (std::vector<std::uint32_t>{2, 3}));
    EXPECT_EQ(requests(), (std::vector<std::uint32_t>{2}));
    WriteSlot33(6.0);  // also request 1, ON_SET, queued first
    EXPECT_EQ(requests(), (std::vector<std::uint32_t>{1, 2, 3}));
    // NEVER ends request 2 by its own id. Request 3 is still active but has no change to report,
    // so the frame is empty.
    ASSERT_EQ(server.RequestClientData(tool, 0, 2, 0, ClientDataPeriod::NEVER, 0, 0, 0, 0), kOk);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(server.RequestClientData(tool, 0, 4, 0, ClientDataPeriod::SECOND, 0, 0, 0, 0), kFail);
    EXPECT_EQ(server.RequestClientData(tool, 5, 4, 0, ClientDataPeriod::ON_SET, 0, 0, 0, 0),
              kFail);  // unmapped
}

}  // namespace
}  // namespace simhost::testing
