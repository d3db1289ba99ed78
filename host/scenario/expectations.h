// The [[expect]] checks: when each is due and what it finds. A check at t
// looks at the state after the last frame whose time is at or before t; one
// at "end" (or past the last frame) after the run's last frame. A window
// check looks at the state after every frame whose time lies in its window
// and is due after the window's last frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/scenario/scenario.h"
#include "simhost/event_log.h"

namespace simhost::scenario {

class ExpectationSchedule {
public:
    explicit ExpectationSchedule(const std::vector<Expectation>& expectations);
    // The checks due after `frame` of a run of `frames` frames, in file order;
    // after the last frame, every check not yet made.
    std::vector<const Expectation*> DueAfter(std::uint64_t frame, std::uint64_t frames, double rate);
    // Every check not yet made (a run without frames).
    std::vector<const Expectation*> Rest();

private:
    const std::vector<Expectation>& all_;
    std::vector<bool> done_;
};

struct CheckOutcome {
    bool ok = false;
    std::string what;      // the variable, or the event looked for
    EventValue got;        // the value (null when unreadable), or the count; a window's worst value
    std::string expected;  // "1 +/- 1e-09", "0 .. 10", ">= 0", "count 1", "count >= 1"
    std::optional<double> at;  // a window: the time of its worst value
};

using VariableReader = std::function<bool(const std::string& variable, double* value)>;

// The worst value each window check of a scenario has seen: the one
// furthest outside its range, or while all were inside the one nearest to
// leaving it (the first of equals); a value that cannot be read or is NaN
// is the worst of all.
class WindowWatch {
public:
    explicit WindowWatch(const std::vector<Expectation>& expectations);
    // Looks at every window that holds the frame time t.
    void Sample(double t, double rate, const VariableReader& read);

    struct Worst {
        bool seen = false;     // a frame of the window was looked at
        bool readable = true;  // every look could read the variable
        double value = 0.0;
        double at = 0.0;      // its frame time
        double margin = 0.0;  // how far inside the range (negative: outside)
    };
    const Worst& Of(const Expectation& expectation) const;

private:
    const std::vector<Expectation>& all_;
    std::vector<Worst> worst_;
};

// Counts, for every event check of a scenario, the run's events that match
// it, as they pass: the run does not keep its whole event log in memory.
class EventTally {
public:
    explicit EventTally(const std::vector<Expectation>& expectations);
    void Count(const Event& event);
    // The events counted so far that match an event check of the scenario.
    std::int64_t Matches(const Expectation& expectation) const;

private:
    const std::vector<Expectation>& all_;
    std::vector<std::int64_t> counts_;
};

CheckOutcome Evaluate(const Expectation& expectation, const VariableReader& read, const EventTally& events,
                      const WindowWatch& windows);
// The check's entry of the event log; a window's carries `during` (a window
// to the end with the time of the check as its end) and `at` (the time of
// its worst value).
Event CheckEvent(double t, const Expectation& expectation, const CheckOutcome& outcome);
// "FILE:LINE: check failed at t = 10: L:FLAP_LEVER is 0, expected 1 +/- 1e-09"; a window's
// "FILE:LINE: check failed during t = 2 .. 60: L:X is 7 at t = 33.5, expected 0 .. 5"
std::string FailureMessage(const std::string& file, const Expectation& expectation, double t,
                           const CheckOutcome& outcome);

}  // namespace simhost::scenario
