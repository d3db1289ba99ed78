// The names behind the registry's three tables, in index order.
#pragma once

#include "systems/core/registry/variable_index.h"

extern const char* const kLVarNames[lvar::kCount];
extern const char* const kUnitNames[unit::kCount];
extern const char* const kAVarNames[avar::kCount];
