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
    std::ofstream out_;
    std::string line_;  // one event's text, its storage kept from one event to the next
};

}  // namespace simhost::record
