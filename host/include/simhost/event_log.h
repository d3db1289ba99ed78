// The run's record of what happened, in order: one entry per line of
// events.jsonl (kinds and fields as the scenario contract lists them).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "simhost/recycled_list.h"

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
    void Add(Event event) { events_.Add(std::move(event)); }
    // An entry filled in place, for what is recorded every frame: it reuses
    // the storage of an entry the log held before its last Clear(). Set its
    // fields with Put, in order, then Done with their number.
    Event& Begin(double t, std::string_view kind) {
        Event& e = events_.Next();
        e.t = t;
        e.kind.assign(kind);
        return e;
    }
    template <class V>
    static void Put(Event& e, std::size_t i, std::string_view key, const V& value) {
        if (e.fields.size() <= i) e.fields.resize(i + 1);
        e.fields[i].first.assign(key);
        e.fields[i].second = value;
    }
    // A text is assigned over the text the entry held, keeping its storage,
    // which has room for any variable's name and unit from the entry's first
    // text filled in place on (also over a short text of a whole event added
    // there before), so that a longer name later does not grow it.
    static void Put(Event& e, std::size_t i, std::string_view key, const std::string& text) {
        if (e.fields.size() <= i) e.fields.resize(i + 1);
        e.fields[i].first.assign(key);
        EventValue& value = e.fields[i].second;
        if (!std::holds_alternative<std::string>(value)) value.emplace<std::string>();
        std::string& held = std::get<std::string>(value);
        if (held.capacity() < kTextRoom) held.reserve(kTextRoom);
        held.assign(text);
    }
    static void Done(Event& e, std::size_t fieldCount) { e.fields.resize(fieldCount); }

    // Drops every entry: a caller that has taken them (written them to disk)
    // keeps a long run's memory flat.
    void Clear() { events_.Clear(); }
    const RecycledList<Event>& All() const { return events_; }
    std::size_t Size() const { return events_.size(); }
    // Entries of one kind, in order.
    std::vector<const Event*> OfKind(const std::string& kind) const {
        std::vector<const Event*> out;
        for (const auto& e : events_)
            if (e.kind == kind) out.push_back(&e);
        return out;
    }

public:
    // The room of a text filled in place.
    static constexpr std::size_t kTextRoom = 64;

private:
    RecycledList<Event> events_;
};

}  // namespace simhost
