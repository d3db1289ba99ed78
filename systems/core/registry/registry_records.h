// The module-wide record of the variable registry.
#pragma once

#include "platform/gauge.h"
#include "systems/core/registry/variable_index.h"

// The variable registry: named-variable ids, unit and simulation-variable
// enums, each resolved once by name and indexed by the constants of
// variable_index.h from then on. Filled on first use; never cleared.
struct VariableRegistry {
    gauge::ID lvarIds[lvar::kCount];
    gauge::ENUM unitEnums[unit::kCount];
    gauge::ENUM avarEnums[avar::kCount];
    gauge::ID lvEventId;  // the custom-event mailbox
    gauge::ID lvReleaseId;
    bool filled;
};

extern VariableRegistry g_registry;
