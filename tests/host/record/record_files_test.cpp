/*
 * Writes trace, event and summary files into a temporary folder and compares their whole text, so
 * a change of key order, spacing, quoting or number form shows up as a failure. The fixture
 * supplies the folder and reads a file back by name. The writers that stay open are closed before
 * the comparison, since lines may still be held in memory until then.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "host/record/events_writer.h"
#include "host/record/number_format.h"
#include "host/record/summary.h"
#include "host/record/trace_writer.h"
#include "tests/support/read_file.h"
#include "tests/support/temp_dir.h"

namespace simhost::record {
namespace {

class RecordFiles : public ::testing::Test {
protected:
    std::string Read(const char* name) { return test_support::ReadFile(dir_ / name); }
    test_support::TempDir temp_;
    // Refers into temp_, so it must stay declared after it: members are initialised in order of
    // declaration.
    const std::filesystem::path& dir_ = temp_.Path();
};

TEST_F(RecordFiles, TraceHeaderNamesVariablesAsWritten) {
    TraceWriter trace;
    // A name with a comma or a quote is quoted, and inner quotes are doubled, so the comma before
    // "feet" does not split a column.
    ASSERT_TRUE(trace.Open(dir_ / "trace.csv", {"A:PLANE ALTITUDE, feet", "L:FLAP_LEVER", "L:SAY \"HI\""}));
    trace.Row(0.0, {0.1, 1.0, std::nan("")});
    trace.Row(0.125, {-2.5, 29.92, 0.0});
    ASSERT_TRUE(trace.Close());
    EXPECT_EQ(Read("trace.csv"),
              "t,\"A:PLANE ALTITUDE, feet\",L:FLAP_LEVER,\"L:SAY \"\"HI\"\"\"\n"
              "0,0.10000000000000001,1,nan\n"
              "0.125,-2.5,29.920000000000002,0\n");
}

TEST_F(RecordFiles, EventsAreWrittenOneLineEach) {
    EventsWriter events;
    ASSERT_TRUE(events.Open(dir_ / "events.jsonl"));
    // The explicit std::string and std::int64_t pick the alternative of the value variant; a bare
    // literal could convert to another one.
    events.Write({0.0, "module", {{"name", std::string("ZT_ZR5B_SYS")}, {"phase", std::string("load")}}});
    events.Write({1.5, "text", {{"text", std::string("a\nb")}, {"bytes", std::int64_t{4}}, {"seconds", 2.0}}});
    ASSERT_TRUE(events.Close());
    EXPECT_EQ(Read("events.jsonl"),
              "{\"t\":0,\"kind\":\"module\",\"name\":\"ZT_ZR5B_SYS\",\"phase\":\"load\"}\n"
              "{\"t\":1.5,\"kind\":\"text\",\"text\":\"a\\nb\",\"bytes\":4,\"seconds\":2}\n");
}

// Lines go to the file in blocks: many blocks' worth arrive whole and in order.
TEST_F(RecordFiles, ManyEventsReachTheFileWholeAndInOrder) {
    EventsWriter events;
    ASSERT_TRUE(events.Open(dir_ / "events.jsonl"));
    std::string expected;
    for (int i = 0; i < 2000; ++i) {
        events.Write({i * 0.5, "frame_error", {{"what", std::string("L:X") + std::to_string(i)}}});
        // Adds up to nearly 100 KB of lines. The time goes through FormatShortest as well, so this
        // test is about completeness and order, not number form.
        expected += "{\"t\":" + FormatShortest(i * 0.5) + ",\"kind\":\"frame_error\",\"what\":\"L:X" +
                    std::to_string(i) + "\"}\n";
    }
    ASSERT_TRUE(events.Close());
    EXPECT_EQ(Read("events.jsonl"), expected);
}

TEST_F(RecordFiles, SummaryHoldsTheRunsNumbers) {
    // The numbers all differ, so two swapped fields cannot pass, and the second module tells
    // loaded from bound.
    RunSummary s;
    s.frames = 1800;
    s.simulatedSeconds = 30.0;
    s.wallSeconds = 1.5;
    s.framesPerSecond = 1200.0;
    s.checksPassed = 2;
    s.checksFailed = 1;
    s.nonFiniteWrites = 3;
    s.modules = {{"ZT_ZR5B_SYS", true, true}, {"ZR5B_mod", true, false}};
    s.peakRssMib = 42.25;
    ASSERT_TRUE(WriteSummary(dir_ / "summary.json", s));
    EXPECT_EQ(Read("summary.json"),
              "{\n"
              "  \"frames\": 1800,\n"
              "  \"simulated_seconds\": 30,\n"
              "  \"wall_seconds\": 1.5,\n"
              "  \"frames_per_second\": 1200,\n"
              "  \"checks_passed\": 2,\n"
              "  \"checks_failed\": 1,\n"
              "  \"non_finite_writes\": 3,\n"
              "  \"modules\": [\n"
              "    {\"name\": \"ZT_ZR5B_SYS\", \"loaded\": true, \"bound\": true},\n"
              "    {\"name\": \"ZR5B_mod\", \"loaded\": true, \"bound\": false}\n"
              "  ],\n"
              "  \"peak_rss_mib\": 42.25\n"
              "}\n");
}

TEST_F(RecordFiles, UnwritableFilesAreReported) {
    TraceWriter trace;
    // The parent folder does not exist and is not created on the way.
    EXPECT_FALSE(trace.Open(dir_ / "missing" / "trace.csv", {}));
    EXPECT_FALSE(WriteSummary(dir_ / "missing" / "summary.json", RunSummary{}));
}

}  // namespace
}  // namespace simhost::record
