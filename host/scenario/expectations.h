// The [[expect]] checks: when each is due and what it finds. A check at t
// looks at the state after the last frame whose time is at or before t; one
// at "end" (or past the last frame) after the run's last frame.
#pragma once

#include <cstdint>
#include <functional>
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
    EventValue got;        // the value (null when unreadable), or the count
    std::string expected;  // "1 +/- 1e-09", "0 .. 10", ">= 0", "count 1", "count >= 1"
};

using VariableReader = std::function<bool(const std::string& variable, double* value)>;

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

CheckOutcome Evaluate(const Expectation& expectation, const VariableReader& read, const EventTally& events);
// The check's entry of the event log.
Event CheckEvent(double t, const CheckOutcome& outcome);
// "FILE:LINE: check failed at t = 10: L:FLAP_LEVER is 0, expected 1 +/- 1e-09"
std::string FailureMessage(const std::string& file, const Expectation& expectation, double t,
                           const CheckOutcome& outcome);

}  // namespace simhost::scenario
