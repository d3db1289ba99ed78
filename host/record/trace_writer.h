// trace.csv: a header of `t` and the recorded variables as the scenario
// names them, then one row per record time, every number with 17
// significant digits.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace simhost::record {

// A CSV field: quoted when it holds a comma, a quote or a line end
// ("A:PLANE ALTITUDE, feet" holds a comma).
std::string CsvField(std::string_view text);

class TraceWriter {
public:
    // Creates the file and writes the header; false when it cannot.
    bool Open(const std::filesystem::path& file, const std::vector<std::string>& columns);
    void Row(double t, const std::vector<double>& values);
    // False when a write failed.
    bool Close();

private:
    std::ofstream out_;
    std::string line_;
};

}  // namespace simhost::record
