/*
 * Cuts reference texts into kind, name, index and unit by position and separators alone, without
 * asking whether the variable or unit exists. ParseVariableRef reads the kind letter, splits at
 * the first comma and then applies the rules of that kind, using SplitIndex for the A form.
 * Failure is reported by the return value.
 */
#include "host/world/vars/variable_ref.h"

#include "host/world/vars/ascii.h"

namespace simhost {

bool SplitIndex(std::string_view datum, std::string_view* name, std::int32_t* index) {
    *index = 0;
    // The last colon counts, so earlier ones stay in the name.
    const std::size_t colon = datum.rfind(':');
    if (colon == std::string_view::npos) {
        *name = TrimBlanks(datum);
        return !name->empty();
    }
    const std::string_view digits = TrimBlanks(datum.substr(colon + 1));
    // A colon with nothing behind it is malformed, not index 0. Four digits cap the index at 9999,
    // so the sum below cannot overflow.
    if (digits.empty() || digits.size() > 4) return false;
    std::int32_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    *index = n;
    *name = TrimBlanks(datum.substr(0, colon));
    return !name->empty();
}

bool SplitIndex(std::string_view datum, std::string* name, std::int32_t* index) {
    std::string_view view;
    // On failure the view may still be empty, and the name then becomes an empty string.
    const bool split = SplitIndex(datum, &view, index);
    *name = std::string(view);
    return split;
}

bool ParseVariableRef(std::string_view text, VariableRef* out) {
    text = TrimBlanks(text);
    if (text.size() < 3 || text[1] != ':') return false;
    VariableRef ref;
    // Folds only a lower-case ASCII letter: "a:NAV OBS:2, degrees" gives 'A', "NAV OBS", 2 and
    // "degrees".
    ref.kind = static_cast<char>(text[0] >= 'a' && text[0] <= 'z' ? text[0] - 'a' + 'A' : text[0]);
    std::string_view body = text.substr(2);
    const std::size_t comma = body.find(',');
    const std::string_view name = body.substr(0, comma);
    if (comma != std::string_view::npos) ref.unit = std::string(TrimBlanks(body.substr(comma + 1)));
    switch (ref.kind) {
        case 'A':
            // Only this kind insists on a unit.
            if (!SplitIndex(name, &ref.name, &ref.index) || ref.unit.empty()) return false;
            break;
        case 'E':
            ref.name = std::string(TrimBlanks(name));
            if (ref.name.empty()) return false;
            break;
        case 'L':
            // Not trimmed, because blanks belong to such a name: "L: X , number" names " X ".
            ref.name = std::string(name);
            if (ref.name.empty()) return false;
            break;
        case 'B': {
            // field or field[i]
            const std::string_view field = TrimBlanks(name);
            const std::size_t bracket = field.find('[');
            ref.name = std::string(field.substr(0, bracket));
            if (bracket != std::string_view::npos) {
                // This test also guarantees that the length below cannot go negative. For "f[12]"
                // it is 5 - 1 - 2 = 2, which gives "12".
                if (field.back() != ']') return false;
                const std::string_view digits = field.substr(bracket + 1, field.size() - bracket - 2);
                if (digits.empty() || digits.size() > 3) return false;
                for (char c : digits) {
                    if (c < '0' || c > '9') return false;
                    ref.index = ref.index * 10 + (c - '0');
                }
            } else {
                // Tells a plain field from field[0].
                ref.index = -1;
            }
            if (ref.name.empty()) return false;
            break;
        }
        default:
            return false;
    }
    *out = std::move(ref);
    return true;
}

}  // namespace simhost
