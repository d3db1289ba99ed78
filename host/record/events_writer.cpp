#include "host/record/events_writer.h"

#include "host/record/json.h"

namespace simhost::record {

bool EventsWriter::Open(const std::filesystem::path& file) {
    out_.open(file, std::ios::binary | std::ios::trunc);
    written_ = 0;
    return static_cast<bool>(out_);
}

void EventsWriter::WriteNew(const EventLog& log) {
    const auto& all = log.All();
    for (; written_ < all.size(); ++written_) out_ << EventJson(all[written_]) << '\n';
}

bool EventsWriter::Close() {
    if (!out_.is_open()) return true;
    out_.close();
    return !out_.fail();
}

}  // namespace simhost::record
