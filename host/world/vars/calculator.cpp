#include "host/world/vars/calculator.h"

#include <cmath>

#include "host/world/vars/ascii.h"
#include "host/world/vars/variable_ref.h"

namespace simhost {

Calculator::Parsed Calculator::Parse(const std::string& code) const {
    Parsed p;
    const std::string_view text = TrimBlanks(code);
    if (text.size() < 4 || text.front() != '(' || text.back() != ')') return p;
    const std::string_view inner = text.substr(1, text.size() - 2);
    if (inner.find_first_of("()") != std::string_view::npos) return p;
    VariableRef ref;
    if (!ParseVariableRef(inner, &ref)) return p;
    switch (ref.kind) {
        case 'A': {
            p.var = vars_.Find(ref.name);
            p.index = ref.index;
            const SimVarDef* def = vars_.Def(p.var);
            if (def == nullptr || !vars_.HasIndex(p.var, p.index)) return p;
            p.unit = units::Find(ref.unit);
            if (p.unit < 0) return p;
            p.isString = units::Get(p.unit)->unitClass == UnitClass::String;
            if (p.isString != (def->unitClass == UnitClass::String)) return p;
            if (!p.isString && !units::Compatible(def->unitClass, p.unit)) return p;
            break;
        }
        case 'L':
            p.name = ref.name;
            p.namedId = named_.Check(p.name);
            break;
        case 'E': {
            p.unit = units::Find(ref.unit);
            double probe = 0.0;
            if (p.unit < 0 || units::Get(p.unit)->unitClass != UnitClass::Time ||
                !clock_.EnvironmentSeconds(ref.name, 0.0, &probe))
                return p;
            p.name = ref.name;
            break;
        }
        default:
            return p;
    }
    p.kind = ref.kind;
    return p;
}

bool Calculator::Execute(const char* code, double* floatResult, std::int32_t* intResult,
                         const char** stringResult) {
    if (floatResult != nullptr) *floatResult = 0.0;
    if (intResult != nullptr) *intResult = 0;
    text_.clear();
    if (stringResult != nullptr) *stringResult = text_.c_str();
    if (code == nullptr) return false;

    // Looked up by the text as it comes: the systems module formats every
    // expression into the same buffer, so its address tells nothing.
    auto it = cache_.find(std::string_view(code));
    if (it == cache_.end()) it = cache_.emplace(code, Parse(code)).first;
    Parsed& p = it->second;

    double value = 0.0;
    switch (p.kind) {
        case 'A':
            if (p.isString) {
                text_ = vars_.GetString(p.var, p.index);
                if (stringResult != nullptr) *stringResult = text_.c_str();
                return true;
            }
            vars_.Read(p.var, p.index, p.unit, &value);
            break;
        case 'L':
            if (p.namedId < 0) p.namedId = named_.Check(p.name);
            value = named_.Get(p.namedId);
            break;
        case 'E': {
            double seconds = 0.0;
            const double lonDeg = vars_.Get(longitude_) * (180.0 / 3.14159265358979323846);
            clock_.EnvironmentSeconds(p.name, lonDeg, &seconds);
            value = units::FromCanonical(seconds, UnitClass::Time, p.unit);
            break;
        }
        default:
            return false;
    }
    if (floatResult != nullptr) *floatResult = value;
    if (intResult != nullptr)
        *intResult = std::isfinite(value) && std::fabs(value) < 2147483647.0 ? static_cast<std::int32_t>(value) : 0;
    return true;
}

}  // namespace simhost
