#include "host/record/events_writer.h"

#include "host/record/json.h"

namespace simhost::record {

bool EventsWriter::Open(const std::filesystem::path& file) {
    out_.open(file, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(out_);
}

void EventsWriter::Write(const Event& event) {
    line_.clear();
    AppendEventJson(line_, event);
    line_ += '\n';
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

bool EventsWriter::Close() {
    if (!out_.is_open()) return true;
    out_.close();
    return !out_.fail();
}

}  // namespace simhost::record
