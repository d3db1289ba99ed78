// The catalogue of simulation variables: every variable the add-on reads or
// writes, with its unit class, the number of array indexes it has, whether
// clients may write it through SimConnect, the model that owns it and its
// value before any model runs (in the canonical unit of its class).
#pragma once

#include <cstdint>

#include "host/world/vars/units.h"

namespace simhost {

struct SimVarDef {
    const char* name;
    UnitClass unitClass;
    std::uint8_t slots;    // indexes 0 .. slots - 1
    bool zeroIsOne;        // index 0 reads and writes index 1 (engines, radios, selectors)
    bool settable;         // SetDataOnSimObject may write it
    const char* owner;     // the world model that keeps it up to date
    double initial;        // canonical
    const char* aliasOf;   // another name for the same stored value, or null
};

namespace catalogue {
const SimVarDef* Entries();
std::int32_t Count();
}  // namespace catalogue

}  // namespace simhost
