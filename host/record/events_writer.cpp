#include "host/record/events_writer.h"

#include "host/record/json.h"

namespace simhost::record {

bool EventsWriter::Open(const std::filesystem::path& file) {
    out_.open(file, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(out_);
}

void EventsWriter::Write(const Event& event) { out_ << EventJson(event) << '\n'; }

bool EventsWriter::Close() {
    if (!out_.is_open()) return true;
    out_.close();
    return !out_.fail();
}

}  // namespace simhost::record
