#include "systems/core/variable_registry.h"

// The gauge is installed now; the registry it fills on its first update
// comes with the variable tables.
void SysGaugeCallback(gauge::GaugeHeader*, std::int32_t, std::uintptr_t) {}
