// The module-wide record of the variable registry, with the initial values of its type.
#include "systems/core/registry/registry_records.h"

VariableRegistry g_registry{};
