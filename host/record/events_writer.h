// events.jsonl: the run's event log, one JSON object per line, written as
// the log grows so a long run's record is on disk while it flies.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>

#include "simhost/event_log.h"

namespace simhost::record {

class EventsWriter {
public:
    bool Open(const std::filesystem::path& file);
    // Writes the entries added to the log since the last call.
    void WriteNew(const EventLog& log);
    bool Close();  // false when a write failed

private:
    std::ofstream out_;
    std::size_t written_ = 0;
};

}  // namespace simhost::record
