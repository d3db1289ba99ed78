// Connections: OPEN, failure to open, closed handles, and when messages
// reach the dispatch procedure.
#include "server_fixture.h"

namespace simhost::testing {
namespace {

using simconnect::HANDLE;

TEST(SimConnectConnection, OpenIsDeliveredFirstAtTheNextDispatch) {
    FakeWorld world;
    SimConnectServer server(world);
    Recorder client;
    HANDLE h = client.Connect(server, "ZT_ZR5B_SYS");
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(server.HasConnection("ZT_ZR5B_SYS"));
    // Subscribing and posting already work while OPEN is still waiting. The event queues behind
    // it, so a client sees OPEN before anything else.
    ASSERT_EQ(server.SubscribeToSystemEvent(h, 0, "SimStart"), kOk);
    server.PostSystemEvent("SimStart", 0);
    EXPECT_TRUE(client.messages.empty());  // nothing outside Dispatch

    server.Dispatch(false);
    auto got = client.Take();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].Id(), simconnect::RECV_ID_OPEN);
    EXPECT_EQ(got[0].bytes.size(), sizeof(simconnect::RecvOpen));
    EXPECT_EQ(got[1].Id(), simconnect::RECV_ID_EVENT);
    // The first Dispatch emptied the queue, so OPEN is not sent again.
    server.Dispatch(true);
    EXPECT_TRUE(client.messages.empty());
}

TEST(SimConnectConnection, OpenFailsWhileWithheld) {
    FakeWorld world;
    SimConnectServer server(world);
    server.SetOpenFails(true);
    // Starts as a non-null value so that the null check below proves that a failed Open clears the
    // handle and does not just leave it alone.
    auto h = reinterpret_cast<HANDLE>(&world);
    EXPECT_EQ(server.Open(&h, "ZR-5B PRX Configuration Menu", 0), kFail);
    EXPECT_EQ(h, nullptr);
    EXPECT_FALSE(server.HasConnection("ZR-5B PRX Configuration Menu"));
    EXPECT_EQ(server.Open(&h, "ZR-5B PRX Configuration Menu", 0), kFail);  // until cleared
    server.SetOpenFails(false);
    EXPECT_EQ(server.Open(&h, "ZR-5B PRX Configuration Menu", 0), kOk);
    EXPECT_NE(h, nullptr);
    // With nowhere to store the handle, Open fails even though opening is allowed again.
    EXPECT_EQ(server.Open(nullptr, "x", 0), kFail);
}

TEST_F(ServerTest, NullClosedAndForeignHandlesFailAndChangeNothing) {
    ASSERT_EQ(server.Close(sys), kOk);
    EXPECT_FALSE(server.HasConnection("ZT_ZR5B_SYS"));
    const std::uint8_t byte = 1;
    const double value = 1.0;
    // Tries null, a handle already closed and a bit pattern the server never gave out. The last
    // has to be told apart by its value, because following it as a pointer would be invalid.
    for (HANDLE h : {HANDLE{nullptr}, sys, reinterpret_cast<HANDLE>(~std::uintptr_t{0})}) {
        EXPECT_EQ(server.Close(h), kFail);
        EXPECT_EQ(server.CallDispatch(h, &Recorder::Proc, &client), kFail);
        EXPECT_EQ(server.SubscribeToSystemEvent(h, 0, "SimStart"), kFail);
        EXPECT_EQ(server.MenuAddItem(h, "Item", 1, 0), kFail);
        EXPECT_EQ(
            server.AddToDataDefinition(h, 0, "IS USER SIM", "bool", simconnect::DataType::FLOAT64, 0, 0),
            kFail);
        EXPECT_EQ(server.SetDataOnSimObject(h, 0, 0, 0, 0, sizeof(value), &value), kFail);
        EXPECT_EQ(server.MapClientEventToSimEvent(h, 8, "AXIS_ELEVATOR_SET"), kFail);
        EXPECT_EQ(server.MapInputEventToClientEvent(h, 0, "Tab", 1001, 0, 1101, 0, true), kFail);
        EXPECT_EQ(server.MapClientDataNameToID(h, "ORVANE_QDRX", 1), kFail);
        EXPECT_EQ(server.SetClientData(h, 1, 4, 0, 0, 1, &byte), kFail);
        EXPECT_EQ(server.RequestSystemState(h, 0, "DialogMode"), kFail);
        EXPECT_EQ(server.Text(h, simconnect::TextType::PRINT_WHITE, 1.0f, 2, 1, "x"), kFail);
    }
    // The return codes alone would not show side effects, so the menu, the text journal and the
    // client's messages are checked for traces of the failed calls.
    EXPECT_TRUE(server.MenuItems().empty());
    EXPECT_TRUE(server.Journal().texts.empty());
    server.Dispatch(true);
    EXPECT_TRUE(client.messages.empty());
}

// Close takes away what belongs to the connection: its menu items, requests, subscriptions and
// waiting messages. A client-data area is shared, so it outlives the connection that created it.
TEST_F(ServerTest, CloseEndsRequestsAndMenuButAreasStay) {
    ASSERT_EQ(server.MenuAddItem(sys, "Orvane ZR-5B", 48, 0), kOk);
    ASSERT_EQ(server.MapClientDataNameToID(sys, "ORVANE_QDRX", 1), kOk);
    ASSERT_EQ(server.CreateClientData(sys, 1, 48, 0), kOk);
    ASSERT_EQ(server.AddToDataDefinition(sys, 0, "IS USER SIM", "bool", simconnect::DataType::FLOAT64, 0, 0),
              kOk);
    ASSERT_EQ(server.RequestDataOnSimObject(sys, 1, 0, 0, simconnect::Period::SIM_FRAME, 0, 0, 0, 0), kOk);
    ASSERT_EQ(server.SubscribeToSystemEvent(sys, 3, "Pause"), kOk);
    server.PostSystemEvent("Pause", 1);  // pending when closed: dropped

    ASSERT_EQ(server.Close(sys), kOk);
    server.Dispatch(true);
    EXPECT_TRUE(client.messages.empty());
    EXPECT_TRUE(server.MenuItems().empty());
    // The first entry comes from adding the item, the second from Close removing it, so the
    // journal explains how the menu became empty.
    ASSERT_EQ(server.Journal().menus.size(), 2u);
    EXPECT_EQ(server.Journal().menus[1].action, "remove");
    EXPECT_EQ(server.AreaBytes("ORVANE_QDRX").size(), 48u);

    // A new connection of the same client starts empty and sees the area.
    Recorder again;
    HANDLE h = again.Connect(server, "ZT_ZR5B_SYS");
    EXPECT_NE(h, sys);
    EXPECT_TRUE(server.SubscribedSystemEvents("ZT_ZR5B_SYS").empty());
    ASSERT_EQ(server.MapClientDataNameToID(h, "ORVANE_QDRX", 1), kOk);
    // Succeeds because the surviving area has the same 48 bytes; another size would fail.
    EXPECT_EQ(server.CreateClientData(h, 1, 48, 0), kOk);
}

TEST_F(ServerTest, WhatAProcedureCausesWaitsForTheNextDispatch) {
    ASSERT_EQ(server.SubscribeToSystemEvent(sys, 0, "SimStart"), kOk);
    int nested = 0;
    client.onMessage = [&](const simconnect::Recv& m) {
        if (m.id != simconnect::RECV_ID_EVENT) return;
        EXPECT_EQ(server.RequestSystemState(sys, 7, "DialogMode"), kOk);
        server.PostSystemEvent("SimStart", 0);
        // If this delivered the event posted just above, the procedure would be called again and
        // post another, without end. The count of one in nested shows that it does not.
        server.Dispatch(true);  // from inside a procedure: returns at once
        ++nested;
    };
    server.PostSystemEvent("SimStart", 0);
    server.Dispatch(true);
    EXPECT_EQ(client.TakeIds(), (std::vector<std::uint32_t>{simconnect::RECV_ID_EVENT}));
    EXPECT_EQ(nested, 1);
    // Taken out so that the second delivery does not request and post once more.
    client.onMessage = nullptr;
    server.Dispatch(true);
    // The state answer precedes the event because the procedure asked for it first; waiting
    // messages keep the order in which they were caused.
    EXPECT_EQ(client.TakeIds(),
              (std::vector<std::uint32_t>{simconnect::RECV_ID_SYSTEM_STATE, simconnect::RECV_ID_EVENT}));
}

TEST(SimConnectConnection, MessagesWaitForAProcedure) {
    FakeWorld world;
    SimConnectServer server(world);
    HANDLE h = nullptr;
    ASSERT_EQ(server.Open(&h, "late", 0), kOk);
    // There is no procedure yet, so this Dispatch must keep the OPEN for later and not drop it.
    server.Dispatch(true);
    Recorder client;
    ASSERT_EQ(server.CallDispatch(h, &Recorder::Proc, &client), kOk);
    // A null procedure is refused and the one set above stays in force, as the delivery below
    // shows.
    EXPECT_EQ(server.CallDispatch(h, nullptr, nullptr), kFail);
    server.Dispatch(true);
    EXPECT_EQ(client.TakeIds(), (std::vector<std::uint32_t>{simconnect::RECV_ID_OPEN}));
}

// A closed connection's handle never names a later one, however many
// connections open and close after it (module restarts open one each).
TEST_F(ServerTest, AClosedHandleStaysClosedWhileConnectionsComeAndGo) {
    ASSERT_EQ(server.Close(sys), kOk);
    // A hundred rounds give a reused handle value ample chance to turn up. The old handle is tried
    // while a new connection of the same name is open, the moment when a mix-up would let the call
    // succeed.
    for (int i = 0; i < 100; ++i) {
        HANDLE h = nullptr;
        ASSERT_EQ(server.Open(&h, "ZT_ZR5B_SYS", 0), kOk);
        EXPECT_NE(h, sys);
        EXPECT_EQ(server.SubscribeToSystemEvent(sys, 0, "SimStart"), kFail);
        ASSERT_EQ(server.Close(h), kOk);
        EXPECT_EQ(server.Close(h), kFail);
    }
}

TEST_F(ServerTest, AProcedureClosingItsConnectionGetsNoMore) {
    ASSERT_EQ(server.SubscribeToSystemEvent(sys, 3, "Pause"), kOk);
    // Two events are waiting, and the first delivery closes the connection from inside its own
    // procedure. After that call returns, the server may not go on with the queue, so the second
    // event is lost.
    client.onMessage = [&](const simconnect::Recv&) { EXPECT_EQ(server.Close(sys), kOk); };
    server.PostSystemEvent("Pause", 1);
    server.PostSystemEvent("Pause", 0);
    server.Dispatch(true);
    EXPECT_EQ(client.Take().size(), 1u);
}

TEST_F(ServerTest, SystemEventsGoToEachSubscriberWithItsOwnId) {
    Recorder other;
    HANDLE h2 = other.Connect(server, "pilot client");
    ASSERT_EQ(server.SubscribeToSystemEvent(sys, 3, "pause"), kOk);  // names compare case-insensitively
    ASSERT_EQ(server.SubscribeToSystemEvent(h2, 30, "Pause"), kOk);
    ASSERT_EQ(server.SubscribeToSystemEvent(sys, 57, "ObjectAdded"), kOk);
    EXPECT_EQ(server.SubscribeToSystemEvent(sys, 99, "NoSuchEvent"), kFail);
    // The list gives the server's own spelling, "Pause", although the subscription said "pause",
    // and leaves out the name that was refused.
    EXPECT_EQ(server.SubscribedSystemEvents("ZT_ZR5B_SYS"),
              (std::vector<std::string>{"Pause", "ObjectAdded"}));

    server.PostSystemEvent("PAUSE", 1);
    server.PostObjectAddRemove(true, 42, simconnect::SimObjectType::AIRCRAFT);
    server.PostObjectAddRemove(false, 42, simconnect::SimObjectType::AIRCRAFT);  // nobody subscribed
    server.Dispatch(false);
    auto mine = client.Take();
    ASSERT_EQ(mine.size(), 2u);
    auto pause = mine[0].As<simconnect::RecvEvent>();
    // A system event comes from a subscription and not from a notification group, so the group
    // field holds this constant. The id is the one the subscriber chose, which is why the other
    // client sees 30 for the same event.
    EXPECT_EQ(pause.groupId, simconnect::UNKNOWN_GROUP);
    EXPECT_EQ(pause.eventId, 3u);
    EXPECT_EQ(pause.data, 1u);
    ASSERT_EQ(mine[1].Id(), simconnect::RECV_ID_EVENT_OBJECT_ADDREMOVE);
    EXPECT_EQ(mine[1].bytes.size(), sizeof(simconnect::RecvEventObjectAddRemove));
    auto added = mine[1].As<simconnect::RecvEventObjectAddRemove>();
    EXPECT_EQ(added.eventId, 57u);
    // For an added object the data field carries the object's id, and the type follows in the
    // longer structure.
    EXPECT_EQ(added.data, 42u);
    EXPECT_EQ(added.objectType, static_cast<std::uint32_t>(simconnect::SimObjectType::AIRCRAFT));
    auto theirs = other.Take();
    ASSERT_EQ(theirs.size(), 2u);  // OPEN, then its Pause
    EXPECT_EQ(theirs[1].As<simconnect::RecvEvent>().eventId, 30u);
}

}  // namespace
}  // namespace simhost::testing

namespace simhost::testing {
namespace {

// A procedure that runs a modal loop, inside which the simulator goes on
// dispatching: the connections after it get what this Dispatch held for
// them first, every other connection is served as usual, and the modal
// one gets nothing until it returns, then everything in order.
TEST(SimConnectConnection, ADispatchFromInsideAModalProcedureServesTheOthers) {
    FakeWorld world;
    SimConnectServer server(world);
    Recorder first, modal, last;
    std::vector<std::string> order;
    HANDLE handles[3];
    Recorder* clients[3] = {&first, &modal, &last};
    const char* names[3] = {"first", "modal", "last"};
    // The order of connecting matters, as it is the order in which Dispatch serves the clients.
    // The event ids 10 to 12 are not recorded: the 11 in the expected list is event data.
    for (int i = 0; i < 3; ++i) {
        handles[i] = clients[i]->Connect(server, names[i]);
        ASSERT_EQ(server.SubscribeToSystemEvent(handles[i], 10 + i, "Pause"), kOk);
        // Each lambda owns its name, while all of them share one list by reference, so calls to
        // different clients interleave there as they happen.
        clients[i]->onMessage = [&order, name = std::string(names[i])](const simconnect::Recv& m) {
            if (m.id == simconnect::RECV_ID_EVENT)
                order.push_back(name + " " +
                                std::to_string(static_cast<const simconnect::RecvEvent&>(m).data));
        };
    }
    server.Dispatch(true);  // the OPENs
    bool inLoop = false;
    // Replaces the plain recorder of the middle client, which leaves one neighbour already served
    // and one still waiting when the loop starts.
    modal.onMessage = [&](const simconnect::Recv& m) {
        if (m.id != simconnect::RECV_ID_EVENT) return;
        const std::uint32_t data = static_cast<const simconnect::RecvEvent&>(m).data;
        order.push_back("modal " + std::to_string(data));
        // Just the event with data 1 opens the loop. Those with 11, 2 and 3 are noted and return,
        // so no second loop starts.
        if (data != 1 || inLoop) return;
        inLoop = true;
        // Serves what the outer Dispatch still held for the clients after this one. That puts
        // "last 1" and "last 11" before "frame 2"; the first client already had both.
        server.FinishSuspendedDispatches();  // the frame that opened the loop ends
        order.push_back("frame 2");
        // The other two get this in the Dispatch below, while the copy for the modal client queues
        // behind its 11.
        server.PostSystemEvent("Pause", 2);
        server.Dispatch(true);
        order.push_back("frame 3");
        server.PostSystemEvent("Pause", 3);
        server.Dispatch(true);
        inLoop = false;
    };
    server.PostSystemEvent("Pause", 1);
    // Waits behind the 1 for every client. For the modal one it shows that even messages of the
    // Dispatch already running are held until its procedure returns.
    server.PostSystemEvent("Pause", 11);
    server.Dispatch(true);
    // By now the outer Dispatch has gone on with "modal 11" and returned. Events 2 and 3 were
    // posted after it began, so the modal client gets them in the Dispatch below, after "frame 4".
    order.push_back("frame 4");
    server.Dispatch(true);
    EXPECT_EQ(order, (std::vector<std::string>{"first 1", "first 11", "modal 1", "last 1", "last 11",
                                               "frame 2", "first 2", "last 2", "frame 3", "first 3", "last 3",
                                               "modal 11", "frame 4", "modal 2", "modal 3"}));
}

}  // namespace
}  // namespace simhost::testing
