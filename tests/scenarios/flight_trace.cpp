/*
 * Runs a scenario in the simulator through the shell, then turns the files it leaves behind into a
 * Flight that can be queried by variable name and time. The first column of the trace is the time,
 * on which the row lookup and the extremes rely, and the rows must be in ascending time for the
 * lookup to work. Queries copy a whole column out of the rows before they pick from it.
 */
#include "tests/scenarios/flight_trace.h"

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "tests/support/read_file.h"

namespace flight_test {
namespace {

// The value over the rows from t0 to t1 that beats every other one (NaN when none does).
template <typename Beats>
double Extreme(const Flight& f, const std::string& name, double t0, double t1, Beats beats) {
    const std::vector<double> c = f.Column(name);
    // Any ordered comparison with NaN is false, so the negated tests passed by Min and Max accept
    // the first row in the span.
    double extreme = std::nan("");
    for (std::size_t i = 0; i < c.size(); ++i)
        if (f.rows[i][0] >= t0 - 1e-9 && f.rows[i][0] <= t1 + 1e-9 && beats(c[i], extreme)) extreme = c[i];
    return extreme;
}

}  // namespace

std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A doubled quote inside quotes stands for one quote character and must be tested before
        // the closing quote. Commas count as text while quoted: "A:G FORCE, GForce",1 gives two
        // fields.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::vector<double> Flight::Column(const std::string& name) const {
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return {};
    const std::size_t k = static_cast<std::size_t>(it - names.begin());
    std::vector<double> column;
    // The index fits each row because Fly keeps only rows as long as the header.
    for (const auto& row : rows) column.push_back(row[k]);
    return column;
}

std::size_t Flight::RowAt(double t) const {
    // Stops at the last row when t lies beyond the trace, and stays 0 without rows. With rows
    // every 0.25 s, t = 9.9 finds the row at 10.0.
    std::size_t i = 0;
    while (i + 1 < rows.size() && rows[i][0] < t - 1e-9) ++i;
    return i;
}

double Flight::At(const std::string& name, double t) const {
    const std::vector<double> c = Column(name);
    return c.empty() ? std::nan("") : c[RowAt(t)];
}

double Flight::Min(const std::string& name, double t0, double t1) const {
    return Extreme(*this, name, t0, t1, [](double value, double least) { return !(value >= least); });
}

double Flight::Max(const std::string& name, double t0, double t1) const {
    return Extreme(*this, name, t0, t1, [](double value, double most) { return !(value <= most); });
}

Flight Fly(const std::string& name, const std::filesystem::path& dir) {
    Flight f;
    const std::filesystem::path out = dir / "out";
    const std::string command = std::string(ZR5B_SIM) + " run " + ZR_SCENARIO_DIR + "/" + name +
                                ".toml --out " + out.string() + " --quiet 2> " +
                                (dir / "stderr.txt").string();
    const int status = std::system(command.c_str());
    // The wait status must be decoded first; a shell that didn't exit normally is reported as -1.
    f.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    f.errors = test_support::ReadFile(dir / "stderr.txt");
    f.events = test_support::ReadFile(out / "events.jsonl");
    std::istringstream trace(test_support::ReadFile(out / "trace.csv"));
    std::string line;
    if (std::getline(trace, line)) f.names = CsvFields(line);
    while (std::getline(trace, line)) {
        std::vector<double> row;
        for (const std::string& field : CsvFields(line)) row.push_back(std::strtod(field.c_str(), nullptr));
        // A row with more or fewer fields than the header is dropped, so that values can't shift
        // under the wrong names.
        if (row.size() == f.names.size()) f.rows.push_back(std::move(row));
    }
    return f;
}

}  // namespace flight_test
