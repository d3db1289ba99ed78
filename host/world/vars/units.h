// The units of simulation variables. Every variable is stored in the
// canonical unit of its class (metres, m/s, radians, kelvin, pascal, kg,
// US gallons, hertz, seconds; 0..1 for ratios); a unit converts by
// canonical = value x scale + offset. Names are matched without regard to
// case, and each unit answers to its singular and plural spellings.
#pragma once

#include <cstdint>
#include <string_view>

namespace simhost {

enum class UnitClass : std::uint8_t {
    Number,        // bool, enum, number, mask, ratio: read any dimensionless variable as stored
    Ratio,         // canonical 0..1: percent, percent over 100, position
    Keyframe,      // canonical "number" 0..2 of an animation; keyframe = 100 x number
    Length,
    Speed,
    Acceleration,
    Angle,
    AngularRate,
    AngularAcceleration,
    Volume,
    Mass,          // also forces in pounds or kilograms of force
    MassFlow,
    Density,
    Temperature,
    Pressure,
    GForce,
    Mach,
    Frequency,
    Time,
    String,
    LatLonAlt,
};

struct UnitDef {
    const char* names;  // spellings separated by '|'
    UnitClass unitClass;
    double scale;       // canonical per unit
    double offset;      // canonical at value 0
};

namespace units {

// The unit enum of a name, or -1.
std::int32_t Find(std::string_view name);
// Null for an enum that does not exist.
const UnitDef* Get(std::int32_t unit);
std::int32_t Count();
// Whether a variable of the class can be read or written in the unit.
bool Compatible(UnitClass variable, std::int32_t unit);
// Conversions; the caller checked Compatible.
double FromCanonical(double canonical, UnitClass variable, std::int32_t unit);
double ToCanonical(double value, UnitClass variable, std::int32_t unit);

}  // namespace units
}  // namespace simhost
