#include "host/record/events_writer.h"

#include "host/record/json.h"

namespace simhost::record {

namespace {
// No more than a file's own buffer would hold back: what a run wrote before
// a crash is still on disk but for the last few kilobytes.
constexpr std::size_t kBlock = 8 * 1024;
}  // namespace

bool EventsWriter::Open(const std::filesystem::path& file) {
    out_.open(file, std::ios::binary | std::ios::trunc);
    pending_.reserve(2 * kBlock);  // a block and the line that completes it
    return static_cast<bool>(out_);
}

void EventsWriter::Write(const Event& event) {
    AppendEventJson(pending_, event);
    pending_ += '\n';
    if (pending_.size() >= kBlock) Flush();
}

void EventsWriter::Flush() {
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
}

bool EventsWriter::Close() {
    if (!out_.is_open()) return true;
    Flush();
    out_.close();
    return !out_.fail();
}

}  // namespace simhost::record
