// Filling the registry: every L:var, unit and simulation variable resolved
// by name once, in index order, then the mailbox and INPIT.
#include "systems/core/registry/variable_registry.h"

#include "systems/core/registry/registry_records.h"
#include "systems/core/registry/variable_names.h"

void FillVariableRegistry() {
    VariableRegistry& r = g_registry;
    if (r.filled) return;
    for (int i = 0; i < lvar::kCount; ++i) r.lvarIds[i] = gauge::register_named_variable(kLVarNames[i]);
    for (int i = 0; i < unit::kCount; ++i) r.unitEnums[i] = gauge::get_units_enum(kUnitNames[i]);
    for (int i = 0; i < avar::kCount; ++i) r.avarEnums[i] = gauge::get_aircraft_var_enum(kAVarNames[i]);
    r.lvEventId = gauge::register_named_variable("LVEVENT");
    r.lvReleaseId = gauge::register_named_variable("LVEVRELEASE");
    // Written by name by the seat and view update; its id is not kept.
    gauge::register_named_variable("INPIT");
    r.filled = true;
}

namespace {

gauge::ID LVarId(lvar::Index index) {
    FillVariableRegistry();
    return g_registry.lvarIds[index];
}

}  // namespace

void SysGaugeCallback(gauge::GaugeHeader*, std::int32_t serviceId, std::uintptr_t) {
    if (serviceId == gauge::PANEL_SERVICE_PRE_UPDATE) FillVariableRegistry();
}

double ReadLVar(lvar::Index index) { return gauge::get_named_variable_value(LVarId(index)); }

void WriteLVar(lvar::Index index, double value) { gauge::set_named_variable_value(LVarId(index), value); }

double ReadAVar(avar::Index variable, unit::Index unitIndex, std::int32_t arrayIndex) {
    FillVariableRegistry();
    return gauge::aircraft_varget(g_registry.avarEnums[variable], g_registry.unitEnums[unitIndex],
                                  arrayIndex);
}
