/*
 * Turns toml++ nodes into plain values, or throws a ScenarioError with the line at fault. The free
 * functions check one node's type and, where asked, its range. TableReader looks a key up, notes
 * it as taken and hands the node to them with a name for the message; an absent key yields
 * nothing, while a present one of the wrong type throws. Finish compares the table with the taken
 * keys, so it must come after the section has asked for all the keys it knows.
 */
#include "host/scenario/toml_reader.h"

#include <algorithm>
#include <cmath>

namespace simhost::scenario {
namespace {

const char* TypeName(const toml::node& node) {
    switch (node.type()) {
        case toml::node_type::table:
            return "a table";
        case toml::node_type::array:
            return "an array";
        case toml::node_type::string:
            return "a string";
        case toml::node_type::integer:
            return "an integer";
        case toml::node_type::floating_point:
            return "a floating-point number";
        case toml::node_type::boolean:
            return "a boolean";
        case toml::node_type::date:
            return "a date";
        case toml::node_type::time:
            return "a time";
        case toml::node_type::date_time:
            return "a date-time";
        default:
            return "nothing";
    }
}

// Does not return, so the callers below can use their pointer after the check, and AnyNumberOf can
// end without a return.
[[noreturn]] void WrongType(const toml::node& node, const std::string& what, const char* expected) {
    throw ScenarioError{LineOf(node), what + ": expected " + expected + ", got " + TypeName(node)};
}

}  // namespace

int LineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }
int LineOf(const toml::key& key) { return static_cast<int>(key.source().begin.line); }

double AnyNumberOf(const toml::node& node, const std::string& what) {
    // An integer is accepted as well, so 60 and 60.0 both read as 60.0.
    if (const auto* i = node.as_integer()) return static_cast<double>(i->get());
    if (const auto* f = node.as_floating_point()) return f->get();
    WrongType(node, what, "a number");
}

double NumberOf(const toml::node& node, const std::string& what) {
    const double v = AnyNumberOf(node, what);
    // TOML can spell inf and nan, which AnyNumberOf lets through; both stop here.
    if (!std::isfinite(v)) throw ScenarioError{LineOf(node), what + ": expected a finite number"};
    return v;
}

std::int64_t IntegerOf(const toml::node& node, const std::string& what, std::int64_t min, std::int64_t max) {
    const auto* i = node.as_integer();
    // A floating-point value is refused even when it is whole: 5.0 does not pass for 5.
    if (!i) WrongType(node, what, "an integer");
    // Both bounds are themselves allowed: with 0 and 10, 10 passes and 11 throws.
    if (i->get() < min || i->get() > max)
        throw ScenarioError{LineOf(node), what + ": " + std::to_string(i->get()) + " is outside " +
                                              std::to_string(min) + " .. " + std::to_string(max)};
    return i->get();
}

std::string StringOf(const toml::node& node, const std::string& what) {
    const auto* s = node.as_string();
    if (!s) WrongType(node, what, "a string");
    return s->get();
}

bool BoolOf(const toml::node& node, const std::string& what) {
    const auto* b = node.as_boolean();
    if (!b) WrongType(node, what, "a boolean");
    return b->get();
}

const toml::table& TableOf(const toml::node& node, const std::string& what) {
    const auto* t = node.as_table();
    if (!t) WrongType(node, what, "a table");
    return *t;
}

const toml::array& ArrayOf(const toml::node& node, const std::string& what) {
    const auto* a = node.as_array();
    if (!a) WrongType(node, what, "an array");
    return *a;
}

// Holds a reference to the table, not a copy, so the parsed document must outlive the reader.
TableReader::TableReader(const toml::table& table, std::string name)
    : table_(table), name_(std::move(name)) {}

int TableReader::Line(std::string_view key) const {
    // A lookup by name would give the value, which may start on a later line than its key, so the
    // keys are walked instead.
    for (const auto& [k, v] : table_)
        if (k.str() == key) return LineOf(k);
    return Line();
}

std::string TableReader::What(std::string_view key) const { return name_ + " " + std::string(key); }

const toml::node* TableReader::Take(std::string_view key) {
    // Marked even when the key is absent: Finish looks only at keys the table holds, so the extra
    // mark changes nothing.
    taken_.emplace(key);
    return table_.get(key);
}

std::optional<double> TableReader::Number(std::string_view key) {
    if (const auto* n = Take(key)) return NumberOf(*n, What(key));
    return std::nullopt;
}

std::optional<double> TableReader::AnyNumber(std::string_view key) {
    if (const auto* n = Take(key)) return AnyNumberOf(*n, What(key));
    return std::nullopt;
}

std::optional<std::int64_t> TableReader::Integer(std::string_view key, std::int64_t min, std::int64_t max) {
    if (const auto* n = Take(key)) return IntegerOf(*n, What(key), min, max);
    return std::nullopt;
}

std::optional<std::string> TableReader::String(std::string_view key) {
    if (const auto* n = Take(key)) return StringOf(*n, What(key));
    return std::nullopt;
}

std::optional<bool> TableReader::Bool(std::string_view key) {
    if (const auto* n = Take(key)) return BoolOf(*n, What(key));
    return std::nullopt;
}

std::optional<std::uint32_t> TableReader::EventValue(std::string_view key) {
    // The range joins the signed and unsigned 32-bit ones, and the cast wraps modulo 2^32: -1 and
    // 4294967295 both give 4294967295.
    if (auto v = Integer(key, INT32_MIN, UINT32_MAX)) return static_cast<std::uint32_t>(*v);
    return std::nullopt;
}

std::vector<std::pair<const toml::key*, const toml::node*>> TableReader::Entries() {
    std::vector<std::pair<const toml::key*, const toml::node*>> out;
    for (const auto& [k, v] : table_) {
        taken_.emplace(k.str());
        out.emplace_back(&k, &v);
    }
    // toml++ keeps keys sorted by name; the scenario's order is the file's.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        const auto& sa = a.first->source().begin;
        const auto& sb = b.first->source().begin;
        // The column decides between keys on one line, as in an inline table.
        return sa.line != sb.line ? sa.line < sb.line : sa.column < sb.column;
    });
    return out;
}

void TableReader::Finish() const {
    const toml::key* first = nullptr;
    for (const auto& [k, v] : table_) {
        if (taken_.count(k.str())) continue;
        const auto& s = k.source().begin;
        if (!first || s.line < first->source().begin.line ||
            (s.line == first->source().begin.line && s.column < first->source().begin.column))
            first = &k;
    }
    if (first)
        throw ScenarioError{LineOf(*first), "unknown key '" + std::string(first->str()) + "' in " + name_};
}

void TableReader::Fail(std::string_view key, const std::string& reason) const {
    // Line falls back to the table's own line, so a required key that is absent can be reported
    // this way too.
    throw ScenarioError{Line(key), What(key) + ": " + reason};
}

}  // namespace simhost::scenario
