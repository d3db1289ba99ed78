/*
 * Evaluates single variable reads written as gauge expressions. Execute fetches the parsed form
 * from Cached, which calls Parse only for a text it has not met, and then reads the current value
 * from the simulation variables, the named variables or the clock. Texts that cannot be evaluated
 * are cached too, so they are not parsed again.
 */
#include "host/world/vars/calculator.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "host/world/vars/ascii.h"
#include "host/world/vars/variable_ref.h"

namespace simhost {

// The kind is set only at the very end, so every early return yields kind 0, which Execute
// refuses, whatever other fields are already filled in.
Calculator::Parsed Calculator::Parse(const std::string& code) const {
    Parsed p;
    const std::string_view text = TrimBlanks(code);
    if (text.size() < 4 || text.front() != '(' || text.back() != ')') return p;
    const std::string_view inner = text.substr(1, text.size() - 2);
    // Two reads in a row also begin and end with parentheses; an inner one gives them away.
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
            // A text variable needs a text unit and a number a numeric one; a mismatch either way
            // is refused.
            if (p.isString != (def->unitClass == UnitClass::String)) return p;
            if (!p.isString && !units::Compatible(def->unitClass, p.unit)) return p;
            break;
        }
        case 'L':
            p.name = ref.name;
            // The variable may not exist yet. The expression is accepted all the same, with -1 as
            // its id, and Execute looks again.
            p.namedId = named_.Check(p.name);
            break;
        case 'E': {
            p.unit = units::Find(ref.unit);
            // The clock is asked only to learn whether it knows the name; the time itself is
            // discarded.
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

namespace {

// The expressions' hash, eight bytes at a time (a text is some forty); the
// last eight bytes, overlapping, end it.
std::size_t TextHash(std::string_view s) {
    constexpr std::uint64_t kMultiplier = 0xC2B2AE3D27D4EB4Full;
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
    const auto mix = [&](std::uint64_t word) {
        h = (h ^ word) * kMultiplier;
        h ^= h >> 29;
    };
    if (s.size() < 8) {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < s.size(); ++i) word = word << 8 | static_cast<unsigned char>(s[i]);
        mix(word);
        return static_cast<std::size_t>(h);
    }
    std::uint64_t word;
    // A text of 20 bytes is mixed as bytes 0 to 7, 8 to 15 and then 12 to 19. When the length is a
    // multiple of eight, the last word is mixed twice, which does no harm.
    for (std::size_t i = 0; i + 8 <= s.size(); i += 8) {
        std::memcpy(&word, s.data() + i, 8);
        mix(word);
    }
    std::memcpy(&word, s.data() + s.size() - 8, 8);
    mix(word);
    return static_cast<std::size_t>(h);
}

}  // namespace

// The reference holds only until the next call, since adding an entry can move the vector's
// storage.
Calculator::Parsed& Calculator::Cached(std::string_view code) {
    const std::size_t hash = TextHash(code);
    std::size_t i = hash & (slots_.size() - 1);
    // The probe ends because at least half of the slots are free.
    for (; slots_[i] >= 0; i = (i + 1) & (slots_.size() - 1)) {
        Entry& e = entries_[static_cast<std::size_t>(slots_[i])];
        if (e.hash == hash && e.text == code) return e.parsed;
    }
    std::string text(code);
    entries_.push_back({text, hash, Parse(text)});
    slots_[i] = static_cast<std::int32_t>(entries_.size() - 1);
    // The 129th entry doubles the 256 slots to 512. The slots are then refilled from the stored
    // hashes; the entries keep their numbers.
    if (entries_.size() * 2 > slots_.size()) {
        slots_.assign(slots_.size() * 2, -1);
        for (std::size_t k = 0; k < entries_.size(); ++k) {
            std::size_t j = entries_[k].hash & (slots_.size() - 1);
            while (slots_[j] >= 0) j = (j + 1) & (slots_.size() - 1);
            slots_[j] = static_cast<std::int32_t>(k);
        }
    }
    return entries_.back().parsed;
}

bool Calculator::Execute(const char* code, double* floatResult, std::int32_t* intResult,
                         const char** stringResult) {
    // Results are cleared before anything can fail, so a refused expression leaves zeros and an
    // empty text. Any result pointer may be null.
    if (floatResult != nullptr) *floatResult = 0.0;
    if (intResult != nullptr) *intResult = 0;
    text_.clear();
    if (stringResult != nullptr) *stringResult = text_.c_str();
    if (code == nullptr) return false;

    Parsed& p = Cached(code);

    double value = 0.0;
    switch (p.kind) {
        case 'A':
            if (p.isString) {
                text_ = vars_.GetString(p.var, p.index);
                // The pointer is taken again because the assignment may have moved the text's
                // buffer.
                if (stringResult != nullptr) *stringResult = text_.c_str();
                return true;
            }
            vars_.Read(p.var, p.index, p.unit, &value);
            break;
        case 'L':
            // The id found is written back into the cached entry, so the search by name stops once
            // the variable exists. Until then the value is 0, and reading does not create the
            // variable.
            if (p.namedId < 0) p.namedId = named_.Check(p.name);
            value = named_.Get(p.namedId);
            break;
        case 'E': {
            double seconds = 0.0;
            // Taken afresh at each call, so local times follow the aircraft's present longitude.
            const double lonDeg = vars_.Get(longitude_) * (180.0 / 3.14159265358979323846);
            clock_.EnvironmentSeconds(p.name, lonDeg, &seconds);
            value = units::FromCanonical(seconds, UnitClass::Time, p.unit);
            break;
        }
        default:
            return false;
    }
    if (floatResult != nullptr) *floatResult = value;
    // Truncates towards zero, so -2.7 gives -2. Converting a value that does not fit would be
    // undefined, so such values and NaN give 0.
    if (intResult != nullptr)
        *intResult = std::isfinite(value) && std::fabs(value) < 2147483647.0 ? static_cast<std::int32_t>(value) : 0;
    return true;
}

}  // namespace simhost
