// The [[expect]] checks: when each is due and what it finds. A check at t
// looks at the state after the last frame whose time is at or before t; one
// at "end" (or past the last frame) after the run's last frame. A window
// check looks after every frame whose time lies in its window: it fails at
// the first frame where it does not hold, and passes once the window (or
// the run) is over.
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
    // Every check not yet made (a run without frames); a window the run
    // never reached is checked then, once.
    std::vector<const Expectation*> Rest();
    // The window checks still open whose window holds the frame's time.
    std::vector<const Expectation*> InWindow(std::uint64_t frame, double rate) const;
    // A window check is over: failed, or passed at its window's end.
    void Close(const Expectation& expectation);
    // The window checks still open whose window ends before the next frame
    // (every one after the last frame); they are closed as passed.
    std::vector<const Expectation*> WindowsEnding(std::uint64_t frame, std::uint64_t frames, double rate);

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
