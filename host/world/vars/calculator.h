// The calculator of the gauge system, for the reads the add-on asks of it:
// "(A:NAME[:i], unit)", "(L:NAME, unit)" (units of L: variables are not
// used) and "(E:NAME, unit)", strings included ("(A:NAV IDENT:2, String)").
// Each distinct expression is parsed once and kept; anything else is "not
// evaluated".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/world/simmodules/clock.h"
#include "host/world/vars/named_variables.h"
#include "host/world/vars/sim_vars.h"

namespace simhost {

class Calculator {
public:
    Calculator(SimVars& vars, NamedVariables& named, const Clock& clock)
        : vars_(vars), named_(named), clock_(clock), longitude_(vars.Require("PLANE LONGITUDE")) {}

    // True when evaluated. The text result stays valid until the next call.
    bool Execute(const char* code, double* floatResult, std::int32_t* intResult, const char** stringResult);
    std::size_t CachedExpressions() const { return cache_.size(); }

private:
    struct Parsed {
        char kind = 0;             // 0: not an expression we evaluate
        std::int32_t var = -1;     // A
        std::int32_t index = 0;
        std::int32_t unit = -1;
        bool isString = false;
        std::string name;          // L and E
        std::int32_t namedId = -1; // L, once the variable exists
    };
    Parsed Parse(const std::string& code) const;

    // The cache is looked up with the module's text as it comes, copying nothing.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    SimVars& vars_;
    NamedVariables& named_;
    const Clock& clock_;
    const std::int32_t longitude_;  // PLANE LONGITUDE, for the local times
    std::unordered_map<std::string, Parsed, TextHash, std::equal_to<>> cache_;
    std::string text_;
};

}  // namespace simhost
