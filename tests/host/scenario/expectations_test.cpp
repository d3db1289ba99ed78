/*
 * Plays the checking half of a run without a simulator. Parse turns scenario text into
 * expectations; ExpectationSchedule says after which frame each falls due, EventTally counts
 * matching events, and WindowWatch collects samples for checks that cover a span of time. Evaluate
 * joins these into a CheckOutcome, from which CheckEvent and FailureMessage make the record and
 * the printed text. In a frame, sampling has to come before the due checks, because a window is
 * judged right after its last frame.
 */
#include "host/scenario/expectations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "host/scenario/parser.h"

namespace simhost::scenario {
namespace {

// Parses text that is meant to be valid, under the name x.toml that the expected failure messages
// begin with. A parse error fails the calling test and prints the reason, but does not stop it.
Scenario Parse(const std::string& text) {
    Scenario s;
    std::string error;
    EXPECT_TRUE(ParseScenario(text, "x.toml", &s, &error)) << error;
    return s;
}

TEST(Expectations, AreCheckedAfterTheLastFrameAtOrBeforeT) {
    // 8 Hz, 16 frames: frame n runs at n x 0.125 s.
    const struct {
        const char* t;
        std::uint64_t frame;
    } cases[] = {
        {"0", 0},        {"0.1", 0},    {"0.125", 1},  {"0.2", 1},
        {"1.0", 8},      {"1.874", 14}, {"1.875", 15}, {"5", 15},  // past the last frame: at the end
        {"\"end\"", 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        Scenario s = Parse(std::string("[[expect]]\nt = ") + c.t + "\nvar = \"L:X\"\nvalue = 0\n");
        ExpectationSchedule schedule(s.expectations);
        std::vector<std::uint64_t> checkedAfter;
        // DueAfter is asked once per frame, with the frame, the run's frame count and the rate.
        // Noting n once per check handed out means the comparison below also catches a check that
        // comes twice or not at all.
        for (std::uint64_t n = 0; n < 16; ++n)
            for (std::size_t k = schedule.DueAfter(n, 16, 8.0).size(); k > 0; --k) checkedAfter.push_back(n);
        EXPECT_EQ(checkedAfter, std::vector<std::uint64_t>{c.frame});
    }
}

TEST(Expectations, ARunWithoutFramesChecksEverythingOnce) {
    Scenario s = Parse(
        "[[expect]]\nt = 1\nvar = \"L:X\"\nvalue = 0\n[[expect]]\nt = \"end\"\nvar = \"L:X\"\nmax = 0\n");
    ExpectationSchedule schedule(s.expectations);
    // With no frame to follow, Rest hands out what is still open, whether it has a time or waits
    // for the end. A second call gives nothing, so no check runs twice.
    EXPECT_EQ(schedule.Rest().size(), 2u);
    EXPECT_TRUE(schedule.Rest().empty());
}

TEST(Expectations, VariableValueToleranceAndRange) {
    const double nan = std::nan("");
    // Without a tolerance, a value may be off by 1e-9: 1 + 1e-10 passes and 1 + 2e-9 fails. Bounds
    // belong to the range, so 10 passes a max of 10. NaN fails both forms, which a check written
    // as "fail if above or below" would miss, since comparisons with NaN are false.
    const struct {
        const char* check;
        double got;
        bool ok;
        const char* expected;
    } cases[] = {
        {"value = 1", 1.0, true, "1 +/- 1e-09"},
        {"value = 1", 1.0 + 1e-10, true, "1 +/- 1e-09"},
        {"value = 1", 1.0 + 2e-9, false, "1 +/- 1e-09"},
        {"value = 1", nan, false, "1 +/- 1e-09"},
        {"value = 1\ntolerance = 0.5", 1.5, true, "1 +/- 0.5"},
        {"value = 1\ntolerance = 0.5", 0.49, false, "1 +/- 0.5"},
        {"min = 0\nmax = 10", 10.0, true, "0 .. 10"},
        {"min = 0\nmax = 10", 10.0001, false, "0 .. 10"},
        {"min = 0\nmax = 10", nan, false, "0 .. 10"},
        {"min = -2.5", -2.5, true, ">= -2.5"},
        {"max = 3", 3.5, false, "<= 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.check);
        Scenario s = Parse(std::string("[[expect]]\nt = 1\nvar = \"L:X\"\n") + c.check + "\n");
        const VariableReader read = [&](const std::string& name, double* v) {
            *v = c.got;
            // Knows one name, so asking for a wrong variable would turn the passing cases into
            // failures.
            return name == "L:X";
        };
        const CheckOutcome o =
            Evaluate(s.expectations[0], read, EventTally(s.expectations), WindowWatch(s.expectations));
        EXPECT_EQ(o.ok, c.ok);
        EXPECT_EQ(o.what, "L:X");
        EXPECT_EQ(o.expected, c.expected);
    }
}

TEST(Expectations, UnreadableVariableFailsWithNothingGot) {
    Scenario s = Parse("[[expect]]\nt = 1\nvar = \"A:NO SUCH, feet\"\nmin = 0\n");
    const CheckOutcome o = Evaluate(
        s.expectations[0], [](const std::string&, double*) { return false; }, EventTally(s.expectations),
        WindowWatch(s.expectations));
    EXPECT_FALSE(o.ok);
    // A null value stands for "nothing was read", which keeps it apart from a variable that reads
    // 0.
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(o.got));
    // The line number is that of the [[expect]] header, not of the var key beneath it.
    EXPECT_EQ(FailureMessage("x.toml", s.expectations[0], 1.0, o),
              "x.toml:1: check failed at t = 1: A:NO SUCH, feet cannot be read, expected >= 0");
}

TEST(Expectations, EventCountsMatchEveryGivenField) {
    // Three key events share an id and differ in value (1, 0, 1), and just the first has a name.
    // The cases below pick 3, 2 or 1 of them by the fields they give.
    EventLog log;
    log.Add({0.5,
             "key_event",
             {{"id", std::int64_t{65962}}, {"value", std::int64_t{1}}, {"name", std::string("A")}}});
    log.Add({0.6, "key_event", {{"id", std::int64_t{65962}}, {"value", std::int64_t{0}}}});
    log.Add({0.7, "key_event", {{"id", std::int64_t{65962}}, {"value", std::int64_t{1}}}});
    log.Add({0.8, "module", {{"name", std::string("ZT_ZR5B_SYS")}, {"phase", std::string("start")}}});
    log.Add({0.9, "text", {{"text", std::string("hi")}, {"seconds", 2.5}}});
    // Fields an expectation leaves out do not matter, so an event with an extra name still
    // matches. Numbers match across integer and floating point (1.0 finds 1), but the string "2.5"
    // does not match the number 2.5. Without a count, one match or more is enough; count = 0
    // demands that none happened.
    const struct {
        const char* event;
        bool ok;
        std::int64_t got;
        const char* what;
        const char* expected;
    } cases[] = {
        {"{ kind = \"key_event\", id = 65962, value = 1 }\ncount = 2", true, 2, "key_event id=65962 value=1",
         "count 2"},
        {"{ kind = \"key_event\", id = 65962, value = 1 }\ncount = 1", false, 2, "key_event id=65962 value=1",
         "count 1"},
        {"{ kind = \"key_event\", id = 65962 }", true, 3, "key_event id=65962", "count >= 1"},
        {"{ kind = \"key_event\", value = 1.0 }", true, 2, "key_event value=1", "count >= 1"},
        {"{ kind = \"key_event\", name = \"A\" }", true, 1, "key_event name=\"A\"", "count >= 1"},
        {"{ kind = \"key_event\", id = 65963 }", false, 0, "key_event id=65963", "count >= 1"},
        {"{ kind = \"key_event\", id = 65963 }\ncount = 0", true, 0, "key_event id=65963", "count 0"},
        {"{ kind = \"module\", name = \"ZT_ZR5B_SYS\", phase = \"start\" }", true, 1,
         "module name=\"ZT_ZR5B_SYS\" phase=\"start\"", "count >= 1"},
        {"{ kind = \"text\", seconds = 2.5 }", true, 1, "text seconds=2.5", "count >= 1"},
        {"{ kind = \"text\", seconds = \"2.5\" }", false, 0, "text seconds=\"2.5\"", "count >= 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        Scenario s = Parse(std::string("[[expect]]\nt = \"end\"\nevent = ") + c.event + "\n");
        // The tally is built from the expectations first, so that it knows what to count when the
        // events pass by one at a time.
        EventTally tally(s.expectations);
        for (const Event& e : log.All()) tally.Count(e);
        // The reader always fails here, which shows that event checks do not depend on reading
        // variables.
        const CheckOutcome o = Evaluate(
            s.expectations[0], [](const std::string&, double*) { return false; }, tally,
            WindowWatch(s.expectations));
        EXPECT_EQ(o.ok, c.ok);
        EXPECT_EQ(std::get<std::int64_t>(o.got), c.got);
        EXPECT_EQ(o.what, c.what);
        EXPECT_EQ(o.expected, c.expected);
    }
}

TEST(Expectations, CheckEventCarriesTheOutcome) {
    const CheckOutcome o{false, "L:FLAP_LEVER", 0.0, "1 +/- 1e-09", std::nullopt};
    Expectation x;
    x.line = 42;
    const Event e = CheckEvent(10.0, x, o);
    EXPECT_EQ(e.t, 10.0);
    EXPECT_EQ(e.kind, "check");
    // Four fields: a check at a single time adds neither "during" nor "at", which the window test
    // further down reads.
    ASSERT_EQ(e.fields.size(), 4u);
    EXPECT_EQ(std::get<bool>(*e.Field("ok")), false);
    EXPECT_EQ(std::get<std::string>(*e.Field("what")), "L:FLAP_LEVER");
    EXPECT_EQ(std::get<double>(*e.Field("got")), 0.0);
    EXPECT_EQ(std::get<std::string>(*e.Field("expected")), "1 +/- 1e-09");
    EXPECT_EQ(FailureMessage("f.toml", x, 10.0, o),
              "f.toml:42: check failed at t = 10: L:FLAP_LEVER is 0, expected 1 +/- 1e-09");
}

// A window is looked at after every frame inside it (8 Hz here) and checked
// once, after its last frame, with the worst value it saw.
TEST(Expectations, AWindowHoldsOnEveryFrameAndReportsItsWorstValue) {
    const double nan = std::nan("");
    // Worst means furthest outside the range or, if nothing is outside, nearest to a bound:
    // between -1 and 1, -0.75 is 0.25 away and beats 0.5. With 1.5 and -1.25, the first wins,
    // being 0.5 outside against 0.25. Equal values keep the earliest time, hence 0.5 s where all
    // samples are 0. NaN counts as worse than a number.
    const struct {
        const char* name;
        const char* range;
        std::map<double, double> values;  // L:X by frame time; 0 elsewhere
        bool ok;
        EventValue got;
        std::optional<double> at;
    } cases[] = {
        {"inside, nearest the bound",
         "min = -1\nmax = 1",
         {{0.5, 0.25}, {0.625, -0.75}, {1.0, 0.5}},
         true,
         -0.75,
         0.625},
        {"outside for one frame", "min = -1\nmax = 1", {{0.75, 1.5}, {1.125, -1.25}}, false, 1.5, 0.75},
        {"before and after the window", "max = 1", {{0.375, 9.0}, {1.625, 9.0}}, true, 0.0, 0.5},
        {"at both ends", "max = 1", {{0.5, 2.0}, {1.5, 3.0}}, false, 3.0, 1.5},
        {"NaN", "min = 0", {{1.0, nan}, {1.25, -5.0}}, false, nan, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s = Parse(std::string("[[expect]]\nduring = [0.5, 1.5]\nvar = \"L:X\"\n") + c.range + "\n");
        ExpectationSchedule schedule(s.expectations);
        WindowWatch windows(s.expectations);
        std::vector<std::uint64_t> checkedAfter;
        for (std::uint64_t n = 0; n < 16; ++n) {
            const double t = n / 8.0;
            // An exact lookup by double works because the times are multiples of 1/8, which binary
            // holds exactly.
            const auto value = c.values.find(t);
            windows.Sample(t, 8.0, [&](const std::string&, double* v) {
                *v = value == c.values.end() ? 0.0 : value->second;
                return true;
            });
            for (const Expectation* x : schedule.DueAfter(n, 16, 8.0)) {
                checkedAfter.push_back(n);
                // No reader is needed: the verdict on a window comes from the samples already
                // taken.
                const CheckOutcome o = Evaluate(*x, nullptr, EventTally(s.expectations), windows);
                EXPECT_EQ(o.ok, c.ok);
                // NaN is unequal to itself, so this case needs isnan instead of ==.
                if (const double* got = std::get_if<double>(&c.got); got && std::isnan(*got))
                    EXPECT_TRUE(std::isnan(std::get<double>(o.got)));
                else
                    EXPECT_EQ(o.got, c.got);
                EXPECT_EQ(o.at, c.at);
            }
        }
        EXPECT_EQ(checkedAfter, std::vector<std::uint64_t>{12});  // after the frame at 1.5 s
    }
}

TEST(Expectations, AWindowWithoutFramesOrAReadableValueFails) {
    // At 8 Hz, frames run at 1.0 and 1.125 s, so the first window falls between two of them. The
    // second has frames, but its variable cannot be read.
    Scenario s = Parse(
        "[[expect]]\nduring = [1.01, 1.02]\nvar = \"L:X\"\nmax = 1\n"
        "[[expect]]\nduring = [0, 1]\nvar = \"A:NO SUCH, feet\"\nmax = 1\n");
    WindowWatch windows(s.expectations);
    // The reader stores 0 even when it reports failure. That 0 would satisfy max = 1, so the
    // second check fails only if the returned false is respected.
    for (std::uint64_t n = 0; n < 16; ++n)
        windows.Sample(n / 8.0, 8.0, [](const std::string& name, double* v) {
            *v = 0.0;
            return name == "L:X";
        });
    const EventTally tally(s.expectations);
    const CheckOutcome none = Evaluate(s.expectations[0], nullptr, tally, windows);
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(none.got));
    // The message names the window and leaves out the 1.875 passed in.
    EXPECT_EQ(FailureMessage("x.toml", s.expectations[0], 1.875, none),
              "x.toml:1: check failed during t = 1.01 .. 1.02: no frame of the run lies in the window, "
              "expected <= 1");
    const CheckOutcome unreadable = Evaluate(s.expectations[1], nullptr, tally, windows);
    EXPECT_FALSE(unreadable.ok);
    // The first frame that could not be read, t = 0, is the one reported.
    EXPECT_EQ(
        FailureMessage("x.toml", s.expectations[1], 1.0, unreadable),
        "x.toml:5: check failed during t = 0 .. 1: A:NO SUCH, feet cannot be read at t = 0, expected <= 1");
    const Event e = CheckEvent(1.0, s.expectations[1], unreadable);
    EXPECT_EQ(std::get<std::vector<double>>(*e.Field("during")), (std::vector<double>{0.0, 1.0}));
    EXPECT_EQ(std::get<double>(*e.Field("at")), 0.0);
}

}  // namespace
}  // namespace simhost::scenario
