/*
 * Holds a constant table of units and answers lookups by spelling, compatibility questions and
 * conversions from it. A name is resolved once to a row number, and the other functions take that
 * number. The spelling index is built from the table on the first lookup and then only read.
 * Compatible has to be asked before converting, because the conversions apply scale and offset
 * without comparing the classes.
 */
#include "host/world/vars/units.h"

#include <string_view>
#include <utility>
#include <vector>

#include "host/world/vars/folded_index.h"

namespace simhost::units {
namespace {

constexpr double kPi = 3.14159265358979323846;
// The foot and the pound also enter compound units, which are derived from these constants so that
// they agree with each other: a foot per minute is 0.3048 / 60 = 0.00508 m/s.
constexpr double kFoot = 0.3048;
constexpr double kPound = 0.45359237;

// One row per unit; its enum is the row index.
constexpr UnitDef kUnits[] = {
    {"number|numbers", UnitClass::Number, 1.0, 0.0},
    {"bool|boolean|bools", UnitClass::Number, 1.0, 0.0},
    {"enum|enums", UnitClass::Number, 1.0, 0.0},
    {"mask|masks|flags", UnitClass::Number, 1.0, 0.0},
    {"ratio|ratios|scalar", UnitClass::Number, 1.0, 0.0},
    {"percent|percentage|percents", UnitClass::Ratio, 0.01, 0.0},
    {"percent over 100|percents over 100|fraction|fractions", UnitClass::Ratio, 1.0, 0.0},
    {"position|positions", UnitClass::Ratio, 1.0, 0.0},
    {"keyframe|keyframes", UnitClass::Keyframe, 0.01, 0.0},
    {"meters|meter|metres|metre|m", UnitClass::Length, 1.0, 0.0},
    {"feet|foot|ft", UnitClass::Length, kFoot, 0.0},
    {"nmiles|nmile|nautical miles|nautical mile", UnitClass::Length, 1852.0, 0.0},
    {"kilometers|kilometer|kilometres|kilometre|km", UnitClass::Length, 1000.0, 0.0},
    {"miles|mile", UnitClass::Length, 1609.344, 0.0},
    {"inches|inch", UnitClass::Length, 0.0254, 0.0},
    {"meters per second|meter per second|metres per second|metre per second|m/s", UnitClass::Speed, 1.0, 0.0},
    {"knots|knot|kt|kts", UnitClass::Speed, 1852.0 / 3600.0, 0.0},
    {"feet per second|foot per second|feet/second|ft/s", UnitClass::Speed, kFoot, 0.0},
    {"feet per minute|foot per minute|feet/minute|ft/min", UnitClass::Speed, kFoot / 60.0, 0.0},
    {"kilometers per hour|kilometer per hour|km/h", UnitClass::Speed, 1000.0 / 3600.0, 0.0},
    {"miles per hour|mile per hour|mph", UnitClass::Speed, 1609.344 / 3600.0, 0.0},
    {"meters per second squared|meter per second squared|metres per second squared", UnitClass::Acceleration,
     1.0, 0.0},
    {"feet per second squared|foot per second squared", UnitClass::Acceleration, kFoot, 0.0},
    {"radians|radian|rad", UnitClass::Angle, 1.0, 0.0},
    {"degrees|degree|deg", UnitClass::Angle, kPi / 180.0, 0.0},
    {"radians per second|radian per second", UnitClass::AngularRate, 1.0, 0.0},
    {"degrees per second|degree per second", UnitClass::AngularRate, kPi / 180.0, 0.0},
    {"rpm|rpms|revolutions per minute", UnitClass::AngularRate, 2.0 * kPi / 60.0, 0.0},
    {"radians per second squared|radian per second squared", UnitClass::AngularAcceleration, 1.0, 0.0},
    {"degrees per second squared|degree per second squared", UnitClass::AngularAcceleration, kPi / 180.0, 0.0},
    {"gallons|gallon", UnitClass::Volume, 1.0, 0.0},
    {"liters|liter|litres|litre", UnitClass::Volume, 1.0 / 3.785411784, 0.0},
    {"kilograms|kilogram|kg", UnitClass::Mass, 1.0, 0.0},
    {"pounds|pound|lbs|lb", UnitClass::Mass, kPound, 0.0},
    {"slugs|slug", UnitClass::Mass, 14.59390293720636, 0.0},
    {"pounds per hour|pound per hour", UnitClass::MassFlow, kPound / 3600.0, 0.0},
    {"kilograms per second|kilogram per second", UnitClass::MassFlow, 1.0, 0.0},
    {"kilograms per hour|kilogram per hour", UnitClass::MassFlow, 1.0 / 3600.0, 0.0},
    {"kilograms per cubic meter|kilogram per cubic meter|kilograms per cubic metre|kilogram per cubic metre",
     UnitClass::Density, 1.0, 0.0},
    {"slugs per cubic feet|slug per cubic feet|slugs per cubic foot|slug per cubic foot", UnitClass::Density,
     14.59390293720636 / (kFoot * kFoot * kFoot), 0.0},
    {"kelvin", UnitClass::Temperature, 1.0, 0.0},
    {"celsius", UnitClass::Temperature, 1.0, 273.15},
    {"fahrenheit", UnitClass::Temperature, 5.0 / 9.0, 273.15 - 32.0 * 5.0 / 9.0},
    {"rankine", UnitClass::Temperature, 5.0 / 9.0, 0.0},
    {"pascals|pascal|pa", UnitClass::Pressure, 1.0, 0.0},
    {"inhg|inches of mercury|inch of mercury", UnitClass::Pressure, 3386.388640341, 0.0},
    {"mbars|mbar|millibars|millibar|hectopascals|hectopascal|hpa", UnitClass::Pressure, 100.0, 0.0},
    {"psi|pounds per square inch|pound per square inch", UnitClass::Pressure, 6894.757293168361, 0.0},
    {"psf|pounds per square foot|pound per square foot", UnitClass::Pressure, 47.88025898033584, 0.0},
    {"gforce|g force", UnitClass::GForce, 1.0, 0.0},
    {"mach|machs", UnitClass::Mach, 1.0, 0.0},
    {"hz|hertz", UnitClass::Frequency, 1.0, 0.0},
    {"khz|kilohertz", UnitClass::Frequency, 1e3, 0.0},
    {"mhz|megahertz", UnitClass::Frequency, 1e6, 0.0},
    {"seconds|second|sec", UnitClass::Time, 1.0, 0.0},
    {"minutes|minute|min", UnitClass::Time, 60.0, 0.0},
    {"hours|hour", UnitClass::Time, 3600.0, 0.0},
    {"string|strings", UnitClass::String, 1.0, 0.0},
    {"latlonalt", UnitClass::LatLonAlt, 1.0, 0.0},
};
// Follows the table by itself. Since the enum is the row number, a row added in the middle shifts
// the enums of the rows after it.
constexpr std::int32_t kCount = static_cast<std::int32_t>(sizeof kUnits / sizeof kUnits[0]);

// Every spelling of every unit with the unit's enum, indexed by the folded
// spelling: a lookup hashes the name as given, copying nothing.
struct Spellings {
    // Declared before the index, whose callback reads this list. The views point into the string
    // literals of the table, so they stay valid when the vector grows.
    std::vector<std::pair<std::string_view, std::int32_t>> names;
    FoldedIndex index{[this](std::int32_t id) { return names[static_cast<std::size_t>(id)].first; }};
    Spellings() {
        for (std::int32_t i = 0; i < kCount; ++i) {
            std::string_view all = kUnits[i].names;
            while (!all.empty()) {
                // "feet|foot|ft" yields three entries that carry the same row number. Without a
                // further bar, substr takes the whole rest as the last spelling.
                const std::size_t bar = all.find('|');
                names.emplace_back(all.substr(0, bar), i);
                // The index receives only a position and fetches the text through its callback, so
                // the spelling must already be in the list.
                index.Insert(static_cast<std::int32_t>(names.size() - 1));
                // Needed to end the loop: npos + 1 wraps to 0, so remove_prefix would take nothing
                // away and the last spelling would be added forever.
                if (bar == std::string_view::npos) break;
                all.remove_prefix(bar + 1);
            }
        }
    }
};

// Built once, on the first call, and kept in place from then on. The index callback holds the
// address of this object, so callers get a reference and not a copy.
const Spellings& ByName() {
    static const Spellings spellings;
    return spellings;
}

// The classes whose stored value makes sense as a bare number. Angles are left out, so an angle
// cannot be read as "number" and has to be asked for in radians or degrees.
bool Dimensionless(UnitClass c) {
    return c == UnitClass::Number || c == UnitClass::Ratio || c == UnitClass::Keyframe || c == UnitClass::GForce ||
           c == UnitClass::Mach;
}

}  // namespace

// Two steps: the index gives the position of the spelling, and the entry there gives the unit. The
// first number must not be returned as the enum, since a unit with several spellings takes up
// several positions.
std::int32_t Find(std::string_view name) {
    const Spellings& s = ByName();
    const std::int32_t spelling = s.index.Find(name);
    return spelling < 0 ? -1 : s.names[static_cast<std::size_t>(spelling)].second;
}

const UnitDef* Get(std::int32_t unit) { return (unit >= 0 && unit < kCount) ? &kUnits[unit] : nullptr; }

std::int32_t Count() { return kCount; }

// The rule is not symmetric. A Ratio variable can be read in "number", but a Number variable
// cannot be read in "percent", because neither the class test nor the two exceptions below let
// that pair through.
bool Compatible(UnitClass variable, std::int32_t unit) {
    const UnitDef* u = Get(unit);
    if (u == nullptr) return false;
    if (u->unitClass == variable) return true;
    // Generic number units read any dimensionless variable as it is stored.
    if (u->unitClass == UnitClass::Number && Dimensionless(variable)) return true;
    // Angular accelerations are often asked for in "radians per second":
    // the per-second-squared value is meant.
    return variable == UnitClass::AngularAcceleration && u->unitClass == UnitClass::AngularRate;
}

double FromCanonical(double canonical, UnitClass variable, std::int32_t unit) {
    const UnitDef* u = Get(unit);
    // Number units skip the scaling, so a Ratio stored as 0.5 reads 0.5 in "number" but 0.5 / 0.01
    // = 50 in "percent". An unknown unit also hands the value back unchanged, which is why
    // Compatible must have refused it earlier.
    if (u == nullptr || u->unitClass == UnitClass::Number || variable == UnitClass::Number) return canonical;
    // The offset comes off before the division because it is given in canonical units: 288.15 K in
    // celsius is (288.15 - 273.15) / 1 = 15. An angular acceleration asked for in "degrees per
    // second" comes out right too, as that row has the same scale as its squared counterpart.
    return (canonical - u->offset) / u->scale;
}

// The exact reverse of FromCanonical, with the same cases passed through, so a written value reads
// back the same apart from rounding. 59 fahrenheit gives 59 x 5/9 + 255.372 = 288.15 K.
double ToCanonical(double value, UnitClass variable, std::int32_t unit) {
    const UnitDef* u = Get(unit);
    if (u == nullptr || u->unitClass == UnitClass::Number || variable == UnitClass::Number) return value;
    return value * u->scale + u->offset;
}

}  // namespace simhost::units
