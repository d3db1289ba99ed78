// The 289 cockpit named variables by number, from the systems module's own
// list: ZR5B_mod reads and writes them by these numbers.
#include "systems/core/registry/variable_lists.h"
#include "tests/support/fake_systems/fake_systems_tables.h"

#define ZR_LVAR_NAME(name) #name,
const char* const kLVarNames[kLVarCount] = {ZR_LVAR_LIST(ZR_LVAR_NAME)};
#undef ZR_LVAR_NAME
