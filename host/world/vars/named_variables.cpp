/*
 * Stores named variables in a growing list whose positions are their ids, with a case-insensitive
 * index from name to id. Entries are not removed, so an id stays valid once given out. While
 * logging is on, registrations and writes are recorded as requested, even where they change
 * nothing.
 */
#include "host/world/vars/named_variables.h"

#include <cstring>

namespace simhost {

// The index reads names through this object's own entries, so the callback is tied to its address.
NamedVariables::NamedVariables()
    : index_([this](std::int32_t id) { return std::string_view(entries_[static_cast<std::size_t>(id)].name); }) {
    Register(kHostVariable);
}

std::int32_t NamedVariables::Register(std::string_view name) {
    if (logging_) registrations_.emplace_back(name);
    const std::int32_t found = index_.Find(name);
    if (found >= 0) return found;
    const auto id = static_cast<std::int32_t>(entries_.size());
    // The entry must exist before the insertion, which reads its name by id. The first spelling
    // registered is the one kept.
    entries_.push_back({std::string(name), 0.0, false});
    index_.Insert(id);
    return id;
}

std::int32_t NamedVariables::Register(const char* name) {
    auto& slot = byAddress_.At(name);
    // The text is compared as well because a buffer can be reused for another name. A difference
    // in case only falls through to the full lookup, which finds the same id.
    if (slot.address == name &&
        std::strcmp(name, entries_[static_cast<std::size_t>(slot.value)].name.c_str()) == 0) {
        if (logging_) registrations_.emplace_back(name);
        return slot.value;
    }
    // This overload does the logging itself, so it is logged once on either path.
    const std::int32_t id = Register(std::string_view(name));
    slot = {name, id};
    return id;
}

std::int32_t NamedVariables::Check(std::string_view name) const { return index_.Find(name); }

double NamedVariables::Get(std::int32_t id) const {
    return Valid(id) ? entries_[static_cast<std::size_t>(id)].value : 0.0;
}

void NamedVariables::Set(std::int32_t id, double value) {
    if (!Valid(id)) return;
    Entry& e = entries_[static_cast<std::size_t>(id)];
    // The attempted value is logged even when a pin keeps it from being stored.
    if (logging_) log_.push_back({frame_, e.name, value});
    if (!e.pinned) e.value = value;
}

// Unlike Set, this writes through a pin, and the pin stays in place.
void NamedVariables::Force(std::int32_t id, double value) {
    if (!Valid(id)) return;
    Entry& e = entries_[static_cast<std::size_t>(id)];
    if (logging_) log_.push_back({frame_, e.name, value});
    e.value = value;
}

void NamedVariables::Pin(std::int32_t id, double value) {
    if (!Valid(id)) return;
    entries_[static_cast<std::size_t>(id)].pinned = true;
    entries_[static_cast<std::size_t>(id)].value = value;
}

// The pinned value remains until the next write.
void NamedVariables::Unpin(std::int32_t id) {
    if (Valid(id)) entries_[static_cast<std::size_t>(id)].pinned = false;
}

}  // namespace simhost
