// Variable references as scenarios, tests and calculator expressions write
// them: "A:NAME[:i], unit", "L:NAME[, unit]", "E:NAME, unit" and "B:field[i]".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace simhost {

struct VariableRef {
    char kind = 0;        // 'A', 'L', 'E' or 'B' (upper case)
    std::string name;     // A and E: without index, blanks around trimmed; L: exact
    std::int32_t index = 0;
    std::string unit;     // trimmed; may be empty
};

// "NAME:3" gives NAME and 3; a name without a numeric suffix has index 0.
// False for a malformed index. The name is a view into the datum.
bool SplitIndex(std::string_view datum, std::string_view* name, std::int32_t* index);
bool SplitIndex(std::string_view datum, std::string* name, std::int32_t* index);
// False when the text is not one of the forms above.
bool ParseVariableRef(std::string_view text, VariableRef* out);

}  // namespace simhost
