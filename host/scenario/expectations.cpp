/*
 * Checks a run against its scenario's expectations. ExpectationSchedule hands each one out once,
 * when it is due, while WindowWatch and EventTally gather samples and event counts as the run
 * goes. Evaluate turns these into a CheckOutcome, from which CheckEvent makes an event and
 * FailureMessage a line of text. The classes keep their state by index into the expectation
 * vector, and the last two find an entry by its address, so Evaluate needs an element of that
 * vector and not a copy.
 */
#include "host/scenario/expectations.h"

#include <algorithm>
#include <cmath>

#include "host/record/json.h"
#include "host/record/number_format.h"
#include "host/scenario/frame_time.h"

namespace simhost::scenario {
namespace {

using record::FormatShortest;

// The wanted type decides. Booleans and strings match only their own type, while numbers may mix
// integer and floating point, so a wanted 3 matches 3.0. A null matches nothing.
bool Matches(const EventValue& have, const EventFieldValue& want) {
    if (const bool* w = std::get_if<bool>(&want)) {
        const bool* h = std::get_if<bool>(&have);
        return h && *h == *w;
    }
    if (const auto* w = std::get_if<std::string>(&want)) {
        const auto* h = std::get_if<std::string>(&have);
        return h && *h == *w;
    }
    const auto* hi = std::get_if<std::int64_t>(&have);
    const auto* wi = std::get_if<std::int64_t>(&want);
    if (hi && wi) return *hi == *wi;  // exact, also beyond 2^53
    const double* hd = std::get_if<double>(&have);
    if (!hi && !hd) return false;
    const double h = hi ? static_cast<double>(*hi) : *hd;
    const double w = wi ? static_cast<double>(*wi) : std::get<double>(want);
    return h == w;
}

std::string Describe(const EventExpectation& e) {
    std::string out = e.kind;
    for (const auto& [name, value] : e.fields) {
        out += ' ' + name + '=';
        if (const bool* b = std::get_if<bool>(&value)) {
            out += *b ? "true" : "false";
        } else if (const auto* i = std::get_if<std::int64_t>(&value)) {
            out += std::to_string(*i);
        } else if (const double* d = std::get_if<double>(&value)) {
            out += FormatShortest(*d);
        } else {
            // Quoting keeps a text with spaces or '=' apart from the next field.
            record::AppendJsonString(out, std::get<std::string>(value));
        }
    }
    return out;
}

// At least one of min and max has to be set, since max is read whenever min is missing.
std::string RangeText(const VariableExpectation& x) {
    if (x.min && x.max) return FormatShortest(*x.min) + " .. " + FormatShortest(*x.max);
    return x.min ? ">= " + FormatShortest(*x.min) : "<= " + FormatShortest(*x.max);
}

// How far a value lies inside the range (negative: outside it); NaN lies
// furthest outside.
double Margin(const VariableExpectation& x, double v) {
    // std::min(margin, NaN) returns margin, so without this test a NaN would count as inside.
    if (std::isnan(v)) return -HUGE_VAL;
    double margin = HUGE_VAL;
    // The nearer bound decides. In 10 .. 20, the value 12 gives min(2, 8) = 2 and 23 gives min(13,
    // -3) = -3; a value on a bound gives 0, which the callers accept.
    if (x.min) margin = std::min(margin, v - *x.min);
    if (x.max) margin = std::min(margin, *x.max - v);
    return margin;
}

CheckOutcome EvaluateVariable(const VariableExpectation& x, const VariableReader& read) {
    CheckOutcome o;
    o.what = x.var.name;
    double v = 0.0;
    const bool readable = read(x.var.name, &v);
    // The null tells FailureMessage that there was no value to show.
    o.got = readable ? EventValue(v) : EventValue(nullptr);
    if (x.value) {
        o.expected = FormatShortest(*x.value) + " +/- " + FormatShortest(x.tolerance);
        // The tolerance is inclusive. A NaN fails because comparing it yields false.
        o.ok = readable && std::fabs(v - *x.value) <= x.tolerance;
        return o;
    }
    o.expected = RangeText(x);
    o.ok = readable && Margin(x, v) >= 0.0;
    return o;
}

// Judges a whole window by its worst sample: if that one lies in the range, so do the others. A
// window without a sample fails and leaves o.at empty, by which FailureMessage tells it from an
// unreadable variable.
CheckOutcome EvaluateWindow(const VariableExpectation& x, const WindowWatch::Worst& worst) {
    CheckOutcome o;
    o.what = x.var.name;
    o.expected = RangeText(x);
    const bool found = worst.seen && worst.readable;
    o.got = found ? EventValue(worst.value) : EventValue(nullptr);
    if (worst.seen) o.at = worst.at;
    o.ok = found && worst.margin >= 0.0;
    return o;
}

// Each wanted field must be present and equal; further fields of the event are ignored. Without
// wanted fields, the kind alone decides.
bool MatchesEvent(const EventExpectation& x, const Event& e) {
    if (e.kind != x.kind) return false;
    for (const auto& [name, want] : x.fields) {
        const EventValue* have = e.Field(name);
        if (!have || !Matches(*have, want)) return false;
    }
    return true;
}

CheckOutcome EvaluateEvents(const EventExpectation& x, std::int64_t count) {
    CheckOutcome o;
    o.what = Describe(x);
    o.got = count;
    o.expected = x.count ? "count " + std::to_string(*x.count) : "count >= 1";
    // A given count must be met exactly, so 0 demands that no such event occurs.
    o.ok = x.count ? count == *x.count : count >= 1;
    return o;
}

}  // namespace

ExpectationSchedule::ExpectationSchedule(const std::vector<Expectation>& expectations)
    : all_(expectations), done_(expectations.size(), false) {}

std::vector<const Expectation*> ExpectationSchedule::DueAfter(std::uint64_t frame, std::uint64_t frames,
                                                              double rate) {
    // After the last frame everything left is handed out, also what has a later time or none.
    // Adding to frame rather than subtracting from frames keeps frames = 0 from wrapping.
    if (frame + 1 >= frames) return Rest();
    std::vector<const Expectation*> due;
    const double next = FrameTime(frame + 1, rate);
    for (std::size_t k = 0; k < all_.size(); ++k) {
        // A timed expectation falls due when the next frame would be past its time, so it is
        // judged on the last frame that is not. Those without a time wait for the end of the run.
        if (done_[k] || !all_[k].t || AtOrBefore(next, *all_[k].t, rate)) continue;
        // Marked here, so neither a later call nor Rest returns it again.
        done_[k] = true;
        due.push_back(&all_[k]);
    }
    return due;
}

std::vector<const Expectation*> ExpectationSchedule::Rest() {
    std::vector<const Expectation*> due;
    for (std::size_t k = 0; k < all_.size(); ++k) {
        if (done_[k]) continue;
        done_[k] = true;
        due.push_back(&all_[k]);
    }
    return due;
}

WindowWatch::WindowWatch(const std::vector<Expectation>& expectations)
    : all_(expectations), worst_(expectations.size()) {}

void WindowWatch::Sample(double t, double rate, const VariableReader& read) {
    for (std::size_t k = 0; k < all_.size(); ++k) {
        const Expectation& x = all_[k];
        // Only expectations with a start are sampled, and a window without an end stays open until
        // the run is over.
        if (!x.from || !AtOrAfter(t, *x.from, rate) || (x.t && !AtOrBefore(t, *x.t, rate))) continue;
        // std::get throws for an event expectation, so only variables may have a window.
        const auto& v = std::get<VariableExpectation>(x.check);
        Worst& w = worst_[k];
        double value = 0.0;
        const bool readable = read(v.var.name, &value);
        const double margin = readable ? Margin(v, value) : -HUGE_VAL;
        // An unreadable sample is never replaced, and among equal margins the earliest stays:
        // margins 5, 2, 2 keep the first 2 and its time.
        if (w.seen && (!w.readable || margin >= w.margin)) continue;
        w = {true, readable, readable ? value : 0.0, t, margin};
    }
}

const WindowWatch::Worst& WindowWatch::Of(const Expectation& expectation) const {
    // The distance from the start of the vector is the index, which holds only for an element of
    // all_ itself.
    return worst_[static_cast<std::size_t>(&expectation - all_.data())];
}

EventTally::EventTally(const std::vector<Expectation>& expectations)
    : all_(expectations), counts_(expectations.size(), 0) {}

// Has to see each event once, since every call adds to the counts; one event may count for several
// expectations.
void EventTally::Count(const Event& event) {
    for (std::size_t k = 0; k < all_.size(); ++k)
        if (const auto* x = std::get_if<EventExpectation>(&all_[k].check))
            counts_[k] += MatchesEvent(*x, event);
}

std::int64_t EventTally::Matches(const Expectation& expectation) const {
    return counts_[static_cast<std::size_t>(&expectation - all_.data())];
}

// Only a variable without a window is read here, at the moment of the call. Windows and events
// rest on the Sample and Count calls made before, so those for the current frame must come first.
CheckOutcome Evaluate(const Expectation& expectation, const VariableReader& read, const EventTally& events,
                      const WindowWatch& windows) {
    if (const auto* v = std::get_if<VariableExpectation>(&expectation.check))
        return expectation.from ? EvaluateWindow(*v, windows.Of(expectation)) : EvaluateVariable(*v, read);
    return EvaluateEvents(std::get<EventExpectation>(expectation.check), events.Matches(expectation));
}

Event CheckEvent(double t, const Expectation& x, const CheckOutcome& o) {
    Event e{t, "check", {{"ok", o.ok}, {"what", o.what}, {"got", o.got}, {"expected", o.expected}}};
    if (x.from) {
        // An open window is shown as ending at the time of the check: from 5, checked at 60, gives
        // [5, 60].
        e.fields.emplace_back("during", std::vector<double>{*x.from, x.t.value_or(t)});
        e.fields.emplace_back("at", o.at ? EventValue(*o.at) : EventValue(nullptr));
    }
    return e;
}

std::string FailureMessage(const std::string& file, const Expectation& x, double t, const CheckOutcome& o) {
    std::string got;
    // The type of got tells the cases apart: a double is a variable's value, an integer a number
    // of events, and a null means that no value was had.
    if (const double* d = std::get_if<double>(&o.got)) {
        got = o.what + " is " + FormatShortest(*d);
    } else if (const auto* n = std::get_if<std::int64_t>(&o.got)) {
        got = std::to_string(*n) + " events " + o.what;
    } else if (x.from && !o.at) {
        got = "no frame of the run lies in the window";
    } else {
        got = o.what + " cannot be read";
    }
    if (x.from) {
        // Names the moment of the worst sample, which can lie well before the check itself.
        if (o.at) got += " at t = " + FormatShortest(*o.at);
        return file + ":" + std::to_string(x.line) + ": check failed during t = " + FormatShortest(*x.from) +
               " .. " + (x.t ? FormatShortest(*x.t) : std::string("end")) + ": " + got + ", expected " +
               o.expected;
    }
    return file + ":" + std::to_string(x.line) + ": check failed at t = " + FormatShortest(t) + ": " + got +
           ", expected " + o.expected;
}

}  // namespace simhost::scenario
