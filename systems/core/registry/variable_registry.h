// The variable registry: the gauge "Sys", whose first update fills it, and
// the accessors through which the module reaches its L:vars and simulation
// variables by index.
#pragma once

#include <cstdint>

#include "platform/gauge.h"
#include "systems/core/registry/variable_index.h"

void SysGaugeCallback(gauge::GaugeHeader* gauge, std::int32_t serviceId, std::uintptr_t extraData);

// Resolves every table once. Each accessor below calls it first, so no path
// reads or writes through an id or enum that was never resolved, whichever
// runs before the gauge's first update.
void FillVariableRegistry();

double ReadLVar(lvar::Index index);
void WriteLVar(lvar::Index index, double value);
double ReadAVar(avar::Index variable, unit::Index unitIndex, std::int32_t arrayIndex = 0);
