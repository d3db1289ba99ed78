// The simulation variables of the user aircraft: one stored value per
// catalogued variable and array index (strings and LATLONALT positions
// beside them), read and written in any compatible unit. A pinned value
// holds against the host's models and against module writes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/world/vars/folded_index.h"
#include "host/world/vars/sim_var_catalogue.h"
#include "platform/simconnect.h"

namespace simhost {

class SimVars {
public:
    SimVars();

    // The enum of a variable name (without an index), or -1.
    std::int32_t Find(std::string_view name) const;
    const SimVarDef* Def(std::int32_t var) const {
        return (var >= 0 && var < count_) ? &defs_[var] : nullptr;
    }
    // Whether the variable has that array index.
    bool HasIndex(std::int32_t var, std::int32_t index) const { return Slot(var, index) >= 0; }

    // Canonical values; 0 for an unknown variable or index.
    double Get(std::int32_t var, std::int32_t index = 0) const {
        const std::int32_t s = Slot(var, index);
        return s < 0 ? 0.0 : values_[static_cast<std::size_t>(s)];
    }
    // A model's or a module's write; held back while pinned.
    void Set(std::int32_t var, std::int32_t index, double canonical);
    // The tester's write: replaces a pinned value too.
    void Force(std::int32_t var, std::int32_t index, double canonical);
    void Pin(std::int32_t var, std::int32_t index, double canonical);
    void Unpin(std::int32_t var, std::int32_t index);
    bool Pinned(std::int32_t var, std::int32_t index) const;
    // How many writes from outside the host's models (Write and Force) the
    // slot has taken, so a model can tell a client's write of the value it
    // publishes itself, also when the written value equals its own.
    std::uint32_t WriteCount(std::int32_t var, std::int32_t index) const;

    // In a unit; false (and 0) for an unknown variable, index or unit or an incompatible unit.
    bool Read(std::int32_t var, std::int32_t index, std::int32_t unit, double* value) const;
    // A write in a unit (pins respected); false when it cannot be converted.
    bool Write(std::int32_t var, std::int32_t index, std::int32_t unit, double value);

    const std::string& GetString(std::int32_t var, std::int32_t index = 0) const;
    void SetString(std::int32_t var, std::int32_t index, std::string value);
    simconnect::LatLonAlt GetLatLonAlt(std::int32_t var, std::int32_t index = 0) const;
    void SetLatLonAlt(std::int32_t var, std::int32_t index, const simconnect::LatLonAlt& value);

    // Shorthands by name for the host's own models (the name must exist).
    double Get(std::string_view name, std::int32_t index = 0) const { return Get(Require(name), index); }
    void Set(std::string_view name, std::int32_t index, double canonical) { Set(Require(name), index, canonical); }
    std::int32_t Require(std::string_view name) const;

private:
    // -1 when none. Every read and write goes through here: inline.
    std::int32_t Slot(std::int32_t var, std::int32_t index) const {
        const SimVarDef* d = Def(var);
        if (d == nullptr || index < 0 || index >= d->slots) return -1;
        if (index == 0 && d->zeroIsOne && d->slots > 1) index = 1;
        return base_[static_cast<std::size_t>(var)] + index;
    }

    const SimVarDef* defs_;
    std::int32_t count_;
    std::vector<std::int32_t> base_;   // first slot of each variable (aliases share their target's)
    std::vector<double> values_;
    std::vector<std::uint8_t> pinned_;
    std::vector<std::uint32_t> writes_;
    std::vector<std::string> strings_;
    std::vector<simconnect::LatLonAlt> positions_;
    FoldedIndex index_;
};

}  // namespace simhost
