// events.jsonl: the run's event log, one JSON object per line, written as
// the run goes so a long run's record is on disk while it flies.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "simhost/event_log.h"

namespace simhost::record {

class EventsWriter {
public:
    bool Open(const std::filesystem::path& file);
    void Write(const Event& event);
    bool Close();  // false when a write failed

private:
    void Flush();

    std::ofstream out_;
    // The lines not yet handed to the file, written in blocks; the storage
    // stays from one block to the next.
    std::string pending_;
};

}  // namespace simhost::record
