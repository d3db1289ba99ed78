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
#include <vector>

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
    std::size_t CachedExpressions() const { return entries_.size(); }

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
    // The parsed expression of a text, parsed the first time it comes.
    Parsed& Cached(std::string_view code);

    SimVars& vars_;
    NamedVariables& named_;
    const Clock& clock_;
    const std::int32_t longitude_;  // PLANE LONGITUDE, for the local times
    // The expressions by their text, looked up with the text as it comes
    // (the systems module formats every one into the same buffer, a hundred
    // and more a frame): an open-addressing index of entry numbers over the
    // texts' hashes, a power of two of slots and at most half of them used,
    // so a lookup is one hash and, mostly, one comparison.
    struct Entry {
        std::string text;
        std::size_t hash;
        Parsed parsed;
    };
    std::vector<Entry> entries_;
    std::vector<std::int32_t> slots_ = std::vector<std::int32_t>(256, -1);
    std::string text_;
};

}  // namespace simhost
