/*
 * Maps each catalogued variable and array index to one slot number, and uses that number in
 * parallel arrays for values, pins, write counts, strings and positions. The constructor lays out
 * the slots and the arrays keep that size, so a slot number stays good for the life of the object.
 * Numeric calls in a unit check and convert it first, then work on the canonical value. Set
 * respects pins and counts nothing, Force ignores pins and counts, and Write does its storing
 * through Set but counts by itself.
 */
#include "host/world/vars/sim_vars.h"

#include <cmath>
#include <stdexcept>

namespace simhost {

SimVars::SimVars()
    : defs_(catalogue::Entries()),
      count_(catalogue::Count()),
      index_([this](std::int32_t id) { return std::string_view(defs_[id].name); }) {
    base_.assign(static_cast<std::size_t>(count_), -1);
    // The names go in first because resolving an alias below looks its target up by name.
    for (std::int32_t v = 0; v < count_; ++v) index_.Insert(v);
    // Slots are handed out in catalogue order: variables with 1, 3 and 2 slots get the bases 0, 1
    // and 4. Aliases take no storage here and keep -1 until the next loop.
    for (std::int32_t v = 0; v < count_; ++v) {
        if (defs_[v].aliasOf != nullptr) continue;
        base_[static_cast<std::size_t>(v)] = static_cast<std::int32_t>(values_.size());
        for (int i = 0; i < defs_[v].slots; ++i) values_.push_back(defs_[v].initial);
    }
    // A second pass lets an alias stand before its target in the catalogue. The target should be
    // an entry with storage of its own, and the alias should not declare more slots than it, since
    // Slot checks the range against the alias's own count.
    for (std::int32_t v = 0; v < count_; ++v)
        if (defs_[v].aliasOf != nullptr)
            base_[static_cast<std::size_t>(v)] = base_[static_cast<std::size_t>(Require(defs_[v].aliasOf))];
    // Sized from the finished value list, so one slot number fits all five arrays.
    pinned_.assign(values_.size(), 0);
    writes_.assign(values_.size(), 0);
    strings_.assign(values_.size(), std::string());
    positions_.assign(values_.size(), simconnect::LatLonAlt{0.0, 0.0, 0.0});
}

std::int32_t SimVars::Find(std::string_view name) const { return index_.Find(name); }

std::int32_t SimVars::Require(std::string_view name) const {
    const std::int32_t v = Find(name);
    if (v < 0) throw std::logic_error("simulation variable not catalogued: " + std::string(name));
    return v;
}

void SimVars::Set(std::int32_t var, std::int32_t index, double canonical) {
    const std::int32_t s = Slot(var, index);
    if (s >= 0 && !pinned_[static_cast<std::size_t>(s)]) values_[static_cast<std::size_t>(s)] = canonical;
}

void SimVars::Force(std::int32_t var, std::int32_t index, double canonical) {
    const std::int32_t s = Slot(var, index);
    if (s < 0) return;
    values_[static_cast<std::size_t>(s)] = canonical;
    ++writes_[static_cast<std::size_t>(s)];
}

// Stores the value directly, since Set would be held back by the pin just placed. The write count
// stays as it is.
void SimVars::Pin(std::int32_t var, std::int32_t index, double canonical) {
    const std::int32_t s = Slot(var, index);
    if (s < 0) return;
    pinned_[static_cast<std::size_t>(s)] = 1;
    values_[static_cast<std::size_t>(s)] = canonical;
}

// The pinned value remains until the next write replaces it.
void SimVars::Unpin(std::int32_t var, std::int32_t index) {
    const std::int32_t s = Slot(var, index);
    if (s >= 0) pinned_[static_cast<std::size_t>(s)] = 0;
}

bool SimVars::Pinned(std::int32_t var, std::int32_t index) const {
    const std::int32_t s = Slot(var, index);
    return s >= 0 && pinned_[static_cast<std::size_t>(s)] != 0;
}

std::uint32_t SimVars::WriteCount(std::int32_t var, std::int32_t index) const {
    const std::int32_t s = Slot(var, index);
    return s < 0 ? 0 : writes_[static_cast<std::size_t>(s)];
}

bool SimVars::Read(std::int32_t var, std::int32_t index, std::int32_t unit, double* value) const {
    *value = 0.0;
    const std::int32_t s = Slot(var, index);
    if (s < 0) return false;
    const UnitClass c = defs_[var].unitClass;
    if (c == UnitClass::String || c == UnitClass::LatLonAlt || !units::Compatible(c, unit)) return false;
    *value = units::FromCanonical(values_[static_cast<std::size_t>(s)], c, unit);
    return true;
}

bool SimVars::Write(std::int32_t var, std::int32_t index, std::int32_t unit, double value) {
    const std::int32_t s = Slot(var, index);
    if (s < 0) return false;
    const UnitClass c = defs_[var].unitClass;
    // Text and positions live in their own arrays, so a numeric access to them is refused even in
    // a unit of the same class.
    if (c == UnitClass::String || c == UnitClass::LatLonAlt || !units::Compatible(c, unit)) return false;
    Set(var, index, units::ToCanonical(value, c, unit));
    // Counted even when a pin made Set drop the value: the count tells that a client wrote, not
    // that the value changed.
    ++writes_[static_cast<std::size_t>(s)];
    return true;
}

const std::string& SimVars::GetString(std::int32_t var, std::int32_t index) const {
    static const std::string empty;
    const std::int32_t s = Slot(var, index);
    return s < 0 ? empty : strings_[static_cast<std::size_t>(s)];
}

void SimVars::SetString(std::int32_t var, std::int32_t index, std::string value) {
    const std::int32_t s = Slot(var, index);
    if (s >= 0) strings_[static_cast<std::size_t>(s)] = std::move(value);
}

simconnect::LatLonAlt SimVars::GetLatLonAlt(std::int32_t var, std::int32_t index) const {
    const std::int32_t s = Slot(var, index);
    return s < 0 ? simconnect::LatLonAlt{0.0, 0.0, 0.0} : positions_[static_cast<std::size_t>(s)];
}

void SimVars::SetLatLonAlt(std::int32_t var, std::int32_t index, const simconnect::LatLonAlt& value) {
    const std::int32_t s = Slot(var, index);
    if (s >= 0) positions_[static_cast<std::size_t>(s)] = value;
}

}  // namespace simhost
