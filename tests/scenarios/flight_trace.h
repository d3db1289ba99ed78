// A flown scenario: zr5b-sim runs it into a fresh folder, and its trace is
// read back as columns by the recorded variables' names.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace flight_test {

struct Flight {
    int exitCode = -1;
    std::string errors;  // zr5b-sim's standard error
    std::vector<std::string> names;
    std::vector<std::vector<double>> rows;
    std::string events;  // events.jsonl

    // The recorded values of a variable, one per row (empty when it was not recorded).
    std::vector<double> Column(const std::string& name) const;
    // The row at time t or the first one after it.
    std::size_t RowAt(double t) const;
    // NaN (which fails every comparison) for a variable that was not recorded
    // or a span without rows.
    double At(const std::string& name, double t) const;
    // The least and the greatest value of a variable over the rows from t0 to t1.
    double Min(const std::string& name, double t0, double t1) const;
    double Max(const std::string& name, double t0, double t1) const;
};

// Flies scenarios/<name>.toml into dir.
Flight Fly(const std::string& name, const std::filesystem::path& dir);

// The fields of one line of a CSV file, with quoted fields unquoted.
std::vector<std::string> CsvFields(const std::string& line);

}  // namespace flight_test
