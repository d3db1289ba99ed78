// Strict reading of the scenario's TOML tables: every key must be taken by
// the section that knows it and every value must have its type, so a typo
// or a wrong type stops the run with the line that holds it.
#pragma once

#include <toml++/toml.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace simhost::scenario {

// A bad scenario: the line (1-based; 0 when none) and the reason.
struct ScenarioError {
    int line = 0;
    std::string message;
};

int LineOf(const toml::node& node);
int LineOf(const toml::key& key);

// Values outside a table (array elements); `what` names them in messages.
double NumberOf(const toml::node& node, const std::string& what);     // finite
double AnyNumberOf(const toml::node& node, const std::string& what);  // NaN and infinities allowed
std::int64_t IntegerOf(const toml::node& node, const std::string& what, std::int64_t min, std::int64_t max);
std::string StringOf(const toml::node& node, const std::string& what);
bool BoolOf(const toml::node& node, const std::string& what);
const toml::table& TableOf(const toml::node& node, const std::string& what);
const toml::array& ArrayOf(const toml::node& node, const std::string& what);

class TableReader {
public:
    // `name` prefixes messages: "[run]", "[[at]] client_data", ...
    TableReader(const toml::table& table, std::string name);

    const std::string& Name() const { return name_; }
    int Line() const { return LineOf(table_); }
    // The line of a key, or of the table when the key is absent.
    int Line(std::string_view key) const;

    // Take a key (it is then known); nothing when absent.
    const toml::node* Take(std::string_view key);
    std::optional<double> Number(std::string_view key);
    std::optional<double> AnyNumber(std::string_view key);
    std::optional<std::int64_t> Integer(std::string_view key, std::int64_t min, std::int64_t max);
    std::optional<std::string> String(std::string_view key);
    std::optional<bool> Bool(std::string_view key);
    // A 32-bit event value: -2147483648 .. 4294967295, negatives as two's complement.
    std::optional<std::uint32_t> EventValue(std::string_view key);

    // Every entry in file order, all taken: for tables whose keys are data.
    std::vector<std::pair<const toml::key*, const toml::node*>> Entries();

    // Fails on the first key in file order that no one took.
    void Finish() const;

    [[noreturn]] void Fail(std::string_view key, const std::string& reason) const;

private:
    std::string What(std::string_view key) const;

    const toml::table& table_;
    std::string name_;
    std::set<std::string, std::less<>> taken_;
};

}  // namespace simhost::scenario
