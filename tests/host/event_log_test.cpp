// The run's event log keeps its entries past Clear() and hands them out
// again; an entry filled in place holds only what it was given.
#include "simhost/event_log.h"

#include <gtest/gtest.h>

#include <string>

namespace simhost {
namespace {

TEST(EventLog, AnEntryFilledInPlaceHoldsOnlyItsOwnFields) {
    EventLog log;
    log.Add({1.0,
             "check",
             {{"ok", true}, {"what", std::string("L:X")}, {"got", 2.5}, {"expected", std::string("3")}}});
    log.Clear();
    EXPECT_EQ(log.Size(), 0u);

    Event& e = log.Begin(2.0, "simconnect_set");
    EventLog::Put(e, 0, "definition", std::int64_t{100});
    EventLog::Put(e, 1, "variable", std::string("VELOCITY BODY X"));
    EventLog::Done(e, 2);
    ASSERT_EQ(log.Size(), 1u);
    const Event& got = log.All()[0];
    EXPECT_EQ(got.t, 2.0);
    EXPECT_EQ(got.kind, "simconnect_set");
    ASSERT_EQ(got.fields.size(), 2u);
    EXPECT_EQ(std::get<std::int64_t>(got.fields[0].second), 100);
    EXPECT_EQ(std::get<std::string>(got.fields[1].second), "VELOCITY BODY X");
    EXPECT_EQ(got.Field("got"), nullptr);

    // A whole event added after it takes the next entry.
    log.Add({3.0, "frame_error", {{"what", std::string("L:Y")}}});
    ASSERT_EQ(log.OfKind("frame_error").size(), 1u);
    EXPECT_EQ(log.OfKind("frame_error")[0]->t, 3.0);
}

// An entry that held a whole event's short text, filled in place with a
// variable's name, gets the room of any name at once: a longer name in a
// later frame fits in the same storage.
TEST(EventLog, ATextFilledInPlaceOverAShortOneGetsRoomForAnyName) {
    EventLog log;
    log.Add({0.0, "sound", {{"file", std::string("(memory)")}, {"action", std::string("create")}}});
    log.Clear();
    Event& first = log.Begin(1.0, "simconnect_set");
    EventLog::Put(first, 1, "variable", std::string("VELOCITY BODY X"));
    EventLog::Done(first, 2);
    const std::string& held = std::get<std::string>(log.All()[0].fields[1].second);
    EXPECT_GE(held.capacity(), EventLog::kTextRoom);
    const char* storage = held.data();

    log.Clear();
    Event& again = log.Begin(2.0, "simconnect_set");
    EventLog::Put(again, 1, "variable", std::string("ROTATION VELOCITY BODY Y"));
    EventLog::Done(again, 2);
    EXPECT_EQ(std::get<std::string>(log.All()[0].fields[1].second), "ROTATION VELOCITY BODY Y");
    EXPECT_EQ(std::get<std::string>(log.All()[0].fields[1].second).data(), storage);
}

}  // namespace
}  // namespace simhost
