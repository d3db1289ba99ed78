// Client events through notification groups: priorities and masking.
#include "server_fixture.h"

namespace simhost::testing {
namespace {

using simconnect::GROUP_PRIORITY_HIGHEST;
using simconnect::GROUP_PRIORITY_HIGHEST_MASKABLE;
using simconnect::HANDLE;

class ClientEventTest : public ServerTest {
protected:
    // Ties the client's id to an event name, puts it in a group and sets the group's priority.
    // Tests repeat the call with the same ids, which has to succeed, and the later maskable flag
    // and priority then count.
    void Declare(HANDLE h, std::uint32_t event, const char* simEvent, std::uint32_t group, bool maskable,
                 std::uint32_t priority) {
        ASSERT_EQ(server.MapClientEventToSimEvent(h, event, simEvent), kOk);
        ASSERT_EQ(server.AddClientEventToNotificationGroup(h, group, event, maskable), kOk);
        ASSERT_EQ(server.SetNotificationGroupPriority(h, group, priority), kOk);
    }
};

// Masking needs both a maskable event and a group priority in the maskable range, so each case
// that lacks one of the two lets the event through to the world.
TEST_F(ClientEventTest, MaskableEventsInMaskablePrioritiesAreNotApplied) {
    struct Case {
        bool maskable;
        std::uint32_t priority;
        bool masked;
    };
    const std::vector<Case> cases = {
        {true, GROUP_PRIORITY_HIGHEST_MASKABLE, true},
        {false, GROUP_PRIORITY_HIGHEST_MASKABLE, false},
        {true, GROUP_PRIORITY_HIGHEST, false},  // a priority above the maskable range cannot mask
        {true, simconnect::GROUP_PRIORITY_DEFAULT, true},
    };
    for (const Case& c : cases) {
        Declare(sys, 16, "FLAPS_INCR", 7, c.maskable, c.priority);
        // The world keeps what it applied, so without this the event let through in the second
        // case would still be listed in the third.
        world.applied.clear();
        // The name is sent in lower case though it was mapped in capitals: matching ignores case,
        // and the world gets the spelling that was sent. The result is true when a group masked
        // the event.
        EXPECT_EQ(server.SendSimEvent("flaps_incr", 3), c.masked);
        server.Dispatch(true);
        auto got = client.Take();
        // The group is told in every case. Masking keeps the event from the world, not from the
        // group that masks it.
        ASSERT_EQ(got.size(), 1u);
        auto e = got[0].As<simconnect::RecvEvent>();
        EXPECT_EQ(e.groupId, 7u);
        EXPECT_EQ(e.eventId, 16u);
        EXPECT_EQ(e.data, 3u);
        const std::vector<std::pair<std::string, std::uint32_t>> applied = {{"flaps_incr", 3}};
        EXPECT_EQ(world.applied, c.masked ? decltype(applied){} : applied);
    }
}

TEST_F(ClientEventTest, AMaskedEventNeverReachesLowerPriorityGroups) {
    Recorder other;
    HANDLE h2 = other.Connect(server, "second");
    server.Dispatch(true);
    other.Take();
    Declare(sys, 10, "AXIS_RUDDER_SET", 1, true, simconnect::GROUP_PRIORITY_STANDARD);  // opened first, lower
    // This group belongs to the later connection but has the higher priority, so it is asked first
    // and its mask hides the event from the other client.
    Declare(h2, 20, "AXIS_RUDDER_SET", 2, true, GROUP_PRIORITY_HIGHEST_MASKABLE);

    EXPECT_TRUE(server.SendSimEvent("AXIS_RUDDER_SET", 100));
    server.Dispatch(true);
    EXPECT_EQ(other.TakeEvents(), (std::vector<std::uint32_t>{20}));
    EXPECT_TRUE(client.Take().empty());
    EXPECT_TRUE(world.applied.empty());

    // Not maskable: both get it, and the world applies it.
    Declare(sys, 10, "AXIS_RUDDER_SET", 1, false, simconnect::GROUP_PRIORITY_STANDARD);
    Declare(h2, 20, "AXIS_RUDDER_SET", 2, false, GROUP_PRIORITY_HIGHEST_MASKABLE);
    // Both procedures write to one list so that the order of delivery shows. By priority "second"
    // would lead, which is why the list tells the two rules apart.
    std::vector<std::string> order;
    other.onMessage = [&](const simconnect::Recv&) { order.push_back("second"); };
    client.onMessage = [&](const simconnect::Recv&) { order.push_back("first"); };
    EXPECT_FALSE(server.SendSimEvent("AXIS_RUDDER_SET", 100));
    // Checked before Dispatch because the world applies an unmasked event during the send; only
    // the notifications wait.
    EXPECT_EQ(world.applied.size(), 1u);
    server.Dispatch(true);
    EXPECT_EQ(client.TakeEvents(), (std::vector<std::uint32_t>{10}));
    EXPECT_EQ(other.TakeEvents(), (std::vector<std::uint32_t>{20}));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));  // delivery goes by connection
}

TEST_F(ClientEventTest, EventsWithoutAGroupOrUnmappedAreNotDelivered) {
    ASSERT_EQ(server.MapClientEventToSimEvent(sys, 8, "AXIS_ELEVATOR_SET"), kOk);
    ASSERT_EQ(server.MapClientEventToSimEvent(sys, 9, "NO_SUCH_EVENT"), kOk);  // kept all the same
    // False means that no group masked the event. With no group there is no one to notify, yet the
    // world still applies it.
    EXPECT_FALSE(server.SendSimEvent("AXIS_ELEVATOR_SET", 5));
    EXPECT_FALSE(server.SendSimEvent("", 5));
    server.Dispatch(true);
    EXPECT_TRUE(client.messages.empty());
    EXPECT_EQ(world.applied.size(), 1u);
}

TEST_F(ClientEventTest, TransmittedEventsGoTheSimulatorsWayOrStayPrivate) {
    Declare(sys, 42, "ALL_LIGHTS_TOGGLE", 8, true, GROUP_PRIORITY_HIGHEST_MASKABLE);
    ASSERT_EQ(server.MapClientEventToSimEvent(sys, 43, "BRAKES"), kOk);
    Declare(sys, 1001, "", 1, true, GROUP_PRIORITY_HIGHEST_MASKABLE);
    ASSERT_EQ(server.MapClientEventToSimEvent(sys, 0, ""), kOk);  // private, in no group

    // BRAKES is mapped but in no group, so it goes on to the world. The lights event, sent next,
    // meets this client's own maskable group, is masked there and comes back as a notification
    // instead.
    ASSERT_EQ(server.TransmitClientEvent(sys, 0, 43, 0, simconnect::UNUSED, 0), kOk);
    ASSERT_EQ(server.TransmitClientEvent(sys, 0, 42, 0, simconnect::UNUSED, 0), kOk);
    ASSERT_EQ(server.TransmitClientEvent(sys, 0, 1001, 7, simconnect::UNUSED, 0), kOk);
    ASSERT_EQ(server.TransmitClientEvent(sys, 0, 0, 7, simconnect::UNUSED, 0), kOk);
    // Id 555 was never mapped on this connection, so the call fails.
    EXPECT_EQ(server.TransmitClientEvent(sys, 0, 555, 0, simconnect::UNUSED, 0), kFail);
    EXPECT_EQ(world.applied, (std::vector<std::pair<std::string, std::uint32_t>>{{"BRAKES", 0}}));
    server.Dispatch(true);
    auto got = client.Take();
    // Four events were sent and two come back, 42 and then 1001, in the order of sending. Ids 43
    // and 0 are in no group and produce no message.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].As<simconnect::RecvEvent>().eventId, 42u);
    EXPECT_EQ(got[1].As<simconnect::RecvEvent>().groupId, 1u);
    EXPECT_EQ(got[1].As<simconnect::RecvEvent>().data, 7u);
}

}  // namespace
}  // namespace simhost::testing
