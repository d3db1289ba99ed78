#include "host/scenario/output_folder.h"

#include <fstream>

namespace simhost::scenario {
namespace fs = std::filesystem;
namespace {

// A record of a run from before runs marked theirs: the three folders and
// one of the record files.
bool OlderRecord(const fs::path& dir) {
    std::error_code ec;
    for (const char* folder : {"sim", "roaming", "appdata"})
        if (!fs::is_directory(dir / folder, ec)) return false;
    for (const char* file : {"summary.json", "events.jsonl", "trace.csv"})
        if (fs::is_regular_file(dir / file, ec)) return true;
    return false;
}

}  // namespace

bool PrepareOutputFolder(const fs::path& dir, std::string* error) {
    std::error_code ec;
    if (dir.empty()) return *error = "no output folder given", false;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) return *error = "cannot make the output folder " + dir.string(), false;
    const bool empty = fs::is_empty(dir, ec);
    if (ec) return *error = "cannot read the output folder " + dir.string(), false;
    if (!empty && !fs::is_regular_file(dir / kRecordMark, ec) && !OlderRecord(dir))
        return *error = dir.string() +
                        " holds files that are no earlier run's record: give an empty or a new folder",
               false;
    std::ofstream mark(dir / kRecordMark, std::ios::binary | std::ios::trunc);
    mark << "zr5b-sim run record: the next run into this folder replaces it\n";
    if (!mark.flush()) return *error = "cannot write into the output folder " + dir.string(), false;
    // A record left by an earlier run in DIR must not pass for this one's.
    for (const char* name : {"trace.csv", "events.jsonl", "summary.json"}) fs::remove(dir / name, ec);
    return true;
}

}  // namespace simhost::scenario
