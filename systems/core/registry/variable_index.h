// Index constants of the registry's three tables: lvar::FLAP_LEVER is the
// L:var number of FLAP_LEVER, avar::SIM_ON_GROUND and unit::Bool index the
// simulation-variable and unit tables.
#pragma once

#include "systems/core/registry/variable_lists.h"

namespace lvar {
enum Index : int {
#define ZR_LVAR_INDEX(name) name,
    ZR_LVAR_LIST(ZR_LVAR_INDEX)
#undef ZR_LVAR_INDEX
        kCount
};
static_assert(kCount == 289);
}  // namespace lvar

// The seat's twin of a cockpit L:var: the front one, or the rear one ("_R").
inline lvar::Index SeatVariable(int seat, lvar::Index front, lvar::Index rear) {
    return seat == 0 ? front : rear;
}

namespace unit {
enum Index : int {
#define ZR_UNIT_INDEX(id, name) id,
    ZR_UNIT_LIST(ZR_UNIT_INDEX)
#undef ZR_UNIT_INDEX
        kCount
};
static_assert(kCount == 28);
}  // namespace unit

namespace avar {
enum Index : int {
#define ZR_AVAR_INDEX(id, name) id,
    ZR_AVAR_LIST(ZR_AVAR_INDEX)
#undef ZR_AVAR_INDEX
        kCount
};
static_assert(kCount == 98);
}  // namespace avar
