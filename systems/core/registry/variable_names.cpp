/*
 * Expands the three variable lists into name tables, so that each name stands at the index of its
 * constant in variable_index.h.
 */
#include "systems/core/registry/variable_names.h"

const char* const kLVarNames[lvar::kCount] = {
#define ZR_LVAR_NAME(name) #name,
    ZR_LVAR_LIST(ZR_LVAR_NAME)
#undef ZR_LVAR_NAME
};

const char* const kUnitNames[unit::kCount] = {
#define ZR_UNIT_NAME(id, name) name,
    ZR_UNIT_LIST(ZR_UNIT_NAME)
#undef ZR_UNIT_NAME
};

const char* const kAVarNames[avar::kCount] = {
#define ZR_AVAR_NAME(id, name) name,
    ZR_AVAR_LIST(ZR_AVAR_NAME)
#undef ZR_AVAR_NAME
};
