// The exports through which ZR5B_mod reads and writes variables: L:vars by
// their number, simulation variables by table index, and anything the
// calculator evaluates by name.
#include <cstdio>

#include "interface/sys_exports.h"
#include "platform/gauge.h"
#include "systems/core/registry/variable_registry.h"

namespace {

bool IsLVar(int index) { return index >= 0 && index < lvar::kCount; }

}  // namespace

// An index outside a table reads 0.0 instead of memory beyond it.
double GetLVarValue(int index) { return IsLVar(index) ? ReadLVar(static_cast<lvar::Index>(index)) : 0.0; }

double GetAVarValue(int variable, int unitIndex, int arrayIndex) {
    if (variable < 0 || variable >= avar::kCount || unitIndex < 0 || unitIndex >= unit::kCount) return 0.0;
    return ReadAVar(static_cast<avar::Index>(variable), static_cast<unit::Index>(unitIndex), arrayIndex);
}

// An expression that does not fit the buffer, or a missing text, is not
// evaluated at all: a cut expression could name another variable.
double GetSimVarValue(char kind, const char* name, const char* units) {
    if (name == nullptr || units == nullptr) return 0.0;
    char expression[256];
    const int length = std::snprintf(expression, sizeof expression, "(%c:%s, %s)", kind, name, units);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof expression) return 0.0;
    double value = 0.0;
    if (!gauge::execute_calculator_code(expression, &value, nullptr, nullptr)) return 0.0;
    return value;
}

int SetLVarValueSys(int index, double value) {
    if (IsLVar(index)) WriteLVar(static_cast<lvar::Index>(index), value);
    return 1;
}

int SetLVarValue(const char* name, const char*, double value) {
    if (name == nullptr) return 1;
    gauge::set_named_variable_value(gauge::register_named_variable(name), value);
    return 0;
}
