// [[expect]]: a variable's value or range, or a count of events, at a time;
// or a variable's range over a window of time.
#include <algorithm>
#include <utility>

#include "host/scenario/event_kinds.h"
#include "host/scenario/parse_sections.h"

namespace simhost::scenario {
namespace {

// Turns one [[expect]] table into an Expectation: first the moment or window, then whether a
// variable or events are checked, then the conditions that go with that choice. The condition keys
// are all taken before they are checked against each other, so one given with the wrong form can
// be reported by name. An empty x.t stands for "end", and x.from is set only for a window. The
// inner table of an event goes through ParseEventMatch, which converts each field to match with
// FieldValue. The code after a Fail relies on it not returning.
EventFieldValue FieldValue(const toml::node& node, const std::string& what) {
    if (const auto* b = node.as_boolean()) return b->get();
    if (const auto* i = node.as_integer()) return i->get();
    if (const auto* f = node.as_floating_point()) return f->get();
    if (const auto* s = node.as_string()) return s->get();
    throw ScenarioError{LineOf(node), what + ": expected a number, a string or a boolean"};
}

EventExpectation ParseEventMatch(TableReader& expect, const toml::node& node) {
    const std::string what = expect.Name() + " event";
    TableReader table(TableOf(node, what), what);
    EventExpectation e;
    auto kind = table.String("kind");
    if (!kind) throw ScenarioError{LineOf(node), what + ": missing its kind"};
    // Null for a kind that has no events; the loop below dereferences fields, so the Fail has to
    // come first.
    const auto* fields = EventKindFields(*kind);
    if (!fields) table.Fail("kind", "no events are of kind '" + *kind + "'");
    e.kind = *kind;
    for (const auto& [key, value] : table.Entries()) {
        const std::string name(key->str());
        if (name == "kind") continue;
        // The list is the one for this kind, so a misspelled field is an error at its own line and
        // not a match that no event could meet.
        if (std::find(fields->begin(), fields->end(), name) == fields->end())
            throw ScenarioError{LineOf(*key), "unknown key '" + name + "' in " + what + " (not a field of " +
                                                  e.kind + " events)"};
        e.fields.emplace_back(name, FieldValue(*value, what + " " + name));
    }
    return e;
}

}  // namespace

Expectation ParseExpect(TableReader& table) {
    Expectation x;
    x.line = table.Line();
    const toml::node* t = table.Take("t");
    const toml::node* during = table.Take("during");
    if (t && during) table.Fail("during", "takes the place of t: give one of them");
    if (t) {
        if (const auto* s = t->as_string()) {
            if (s->get() != "end") table.Fail("t", "expected a time in seconds or \"end\"");
        } else {
            x.t = NumberOf(*t, table.Name() + " t");
            if (*x.t < 0.0) table.Fail("t", "must not be negative");
        }
    } else if (during) {
        const std::string what = table.Name() + " during";
        const toml::array& window = ArrayOf(*during, what);
        if (window.size() != 2) table.Fail("during", "expected [start, end] with end in seconds or \"end\"");
        x.from = NumberOf(*window.get(0), what);
        const toml::node& end = *window.get(1);
        if (const auto* s = end.as_string()) {
            if (s->get() != "end")
                table.Fail("during", "expected [start, end] with end in seconds or \"end\"");
        } else {
            x.t = NumberOf(end, what);
        }
        if (*x.from < 0.0) table.Fail("during", "must not start before 0");
        // Equal ends pass: during = [5, 5] is a window of a single moment. A window to "end"
        // leaves x.t empty, so there is nothing to compare.
        if (x.t && *x.t < *x.from) table.Fail("during", "ends before it starts");
    } else {
        table.Fail("t", "missing (seconds or \"end\", or a window: during = [start, end])");
    }
    const toml::node* var = table.Take("var");
    const toml::node* event = table.Take("event");
    auto value = table.Number("value");
    auto tolerance = table.Number("tolerance");
    auto min = table.Number("min");
    auto max = table.Number("max");
    auto count = table.Integer("count", 0, INT64_MAX);
    table.Finish();
    // Both and neither are refused alike. Below this, a null event means that var is set, which
    // the variable branch relies on when it dereferences var.
    if ((var ? 1 : 0) + (event ? 1 : 0) != 1)
        throw ScenarioError{x.line, table.Name() + ": give exactly one of var, event"};
    if (event && during) table.Fail("during", "belongs to a var with min or max");
    if (event) {
        const std::pair<const char*, bool> varKeys[] = {{"value", value.has_value()},
                                                        {"tolerance", tolerance.has_value()},
                                                        {"min", min.has_value()},
                                                        {"max", max.has_value()}};
        for (const auto& [key, given] : varKeys)
            if (given) table.Fail(key, "belongs to a var");
        EventExpectation e = ParseEventMatch(table, *event);
        // A missing count stays empty and so differs from count = 0, which is accepted and asks
        // for no matching event.
        e.count = count;
        x.check = std::move(e);
        return x;
    }
    if (count) table.Fail("count", "belongs to an event");
    VariableExpectation v;
    v.var = VariableName(StringOf(*var, table.Name() + " var"), LineOf(*var), "ALB", table.Name() + " var");
    if (value && (min || max)) table.Fail("value", "give value (with tolerance) or min/max, not both");
    // One bound alone is enough: min = 0 without max leaves the range open upwards.
    if (!value && !min && !max) table.Fail("var", "needs value, min or max");
    if (tolerance && !value) table.Fail("tolerance", "belongs to a value");
    if (tolerance && *tolerance < 0.0) table.Fail("tolerance", "must not be negative");
    // Equal bounds pass, so min = 3 with max = 3 admits just 3.
    if (min && max && *min > *max) table.Fail("min", "is above max");
    // With value ruled out here and the earlier test for a condition, a window is sure to have min
    // or max.
    if (during && value) table.Fail("value", "a window takes min or max");
    v.value = value;
    // Without a tolerance key the default of VariableExpectation stays.
    v.tolerance = tolerance.value_or(v.tolerance);
    v.min = min;
    v.max = max;
    x.check = std::move(v);
    return x;
}

}  // namespace simhost::scenario
