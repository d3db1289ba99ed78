#include "tests/scenarios/flight_trace.h"

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace flight_test {
namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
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
    for (const auto& row : rows) column.push_back(row[k]);
    return column;
}

std::size_t Flight::RowAt(double t) const {
    std::size_t i = 0;
    while (i + 1 < rows.size() && rows[i][0] < t - 1e-9) ++i;
    return i;
}

double Flight::At(const std::string& name, double t) const {
    const std::vector<double> c = Column(name);
    return c.empty() ? std::nan("") : c[RowAt(t)];
}

double Flight::Min(const std::string& name, double t0, double t1) const {
    const std::vector<double> c = Column(name);
    double least = std::nan("");
    for (std::size_t i = 0; i < c.size(); ++i)
        if (rows[i][0] >= t0 - 1e-9 && rows[i][0] <= t1 + 1e-9 && !(c[i] >= least)) least = c[i];
    return least;
}

double Flight::Max(const std::string& name, double t0, double t1) const {
    const std::vector<double> c = Column(name);
    double most = std::nan("");
    for (std::size_t i = 0; i < c.size(); ++i)
        if (rows[i][0] >= t0 - 1e-9 && rows[i][0] <= t1 + 1e-9 && !(c[i] <= most)) most = c[i];
    return most;
}

Flight Fly(const std::string& name, const std::filesystem::path& dir) {
    Flight f;
    const std::filesystem::path out = dir / "out";
    const std::string command = std::string(ZR5B_SIM) + " run " + ZR_SCENARIO_DIR + "/" + name +
                                ".toml --out " + out.string() + " --quiet 2> " +
                                (dir / "stderr.txt").string();
    const int status = std::system(command.c_str());
    f.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    f.errors = Read(dir / "stderr.txt");
    f.events = Read(out / "events.jsonl");
    std::istringstream trace(Read(out / "trace.csv"));
    std::string line;
    if (std::getline(trace, line)) f.names = CsvFields(line);
    while (std::getline(trace, line)) {
        std::vector<double> row;
        for (const std::string& field : CsvFields(line)) row.push_back(std::strtod(field.c_str(), nullptr));
        if (row.size() == f.names.size()) f.rows.push_back(std::move(row));
    }
    return f;
}

}  // namespace flight_test
