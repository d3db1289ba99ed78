// The run's record of what happened, in order: one entry per line of
// events.jsonl (kinds and fields as the scenario contract lists them).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace simhost {

using EventValue = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, std::vector<double>>;

struct Event {
    double t = 0.0;    // simulated seconds
    std::string kind;  // "module", "key_event", "simconnect_set", "client_data", "text", "message_box",
                       // "sound", "menu", "image", "check", "frame_error", "debug_output"
    std::vector<std::pair<std::string, EventValue>> fields;  // in the order written

    const EventValue* Field(const std::string& key) const {
        for (const auto& f : fields)
            if (f.first == key) return &f.second;
        return nullptr;
    }
};

class EventLog {
public:
    void Add(Event event) { events_.push_back(std::move(event)); }
    // Drops every entry: a caller that has taken them (written them to disk)
    // keeps a long run's memory flat.
    void Clear() { events_.clear(); }
    const std::vector<Event>& All() const { return events_; }
    std::size_t Size() const { return events_.size(); }
    // Entries of one kind, in order.
    std::vector<const Event*> OfKind(const std::string& kind) const {
        std::vector<const Event*> out;
        for (const auto& e : events_)
            if (e.kind == kind) out.push_back(&e);
        return out;
    }

private:
    std::vector<Event> events_;
};

}  // namespace simhost
