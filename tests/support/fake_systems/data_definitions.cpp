// The systems module's data definitions 100 to 287: one FLOAT64 entry each,
// except 253 and 254 with two.
#include "tests/support/fake_systems/fake_systems_tables.h"

namespace {

struct Fixed {
    std::uint32_t definition;
    const char* variable;
    const char* unit;
};

constexpr Fixed kBody[] = {
    {100, "VELOCITY BODY X", "m/s"},
    {101, "VELOCITY BODY Y", "m/s"},
    {102, "VELOCITY BODY Z", "m/s"},
    {103, "ACCELERATION BODY X", "meters per second squared"},
    {104, "ACCELERATION BODY Y", "meters per second squared"},
    {105, "ACCELERATION BODY Z", "meters per second squared"},
    {106, "ROTATION VELOCITY BODY X", "radians per second"},
    {107, "ROTATION VELOCITY BODY Y", "radians per second"},
    {108, "ROTATION VELOCITY BODY Z", "radians per second"},
    {109, "VELOCITY WORLD X", "m/s"},
    {110, "VELOCITY WORLD Y", "m/s"},
    {111, "VELOCITY WORLD Z", "m/s"},
    {112, "ACCELERATION WORLD X", "meters per second squared"},
    {113, "ACCELERATION WORLD Y", "meters per second squared"},
    {114, "ACCELERATION WORLD Z", "meters per second squared"},
};

// Four definitions from the first, engines 1 to 4.
constexpr Fixed kEngineFamilies[] = {
    {200, "TURB ENG N1", "percent"},
    {204, "TURB ENG N2", "percent"},
    {208, "TURB ENG CORRECTED N1", "percent"},
    {212, "TURB ENG CORRECTED N2", "percent"},
    {216, "TURB ENG CORRECTED FF", "pounds per hour"},
    {220, "TURB ENG PRESSURE RATIO", "ratio"},
    {224, "GENERAL ENG COMBUSTION", "bool"},
    {228, "TURB ENG JET THRUST", "pounds"},
};

constexpr Fixed kAirframe[] = {
    {232, "FUEL TANK CENTER QUANTITY", "gallons"},
    {233, "FUEL TANK CENTER2 QUANTITY", "gallons"},
    {234, "FUEL TANK CENTER3 QUANTITY", "gallons"},
    {235, "FUEL TANK LEFT MAIN QUANTITY", "gallons"},
    {236, "FUEL TANK LEFT AUX QUANTITY", "gallons"},
    {237, "FUEL TANK LEFT TIP QUANTITY", "gallons"},
    {238, "FUEL TANK RIGHT MAIN QUANTITY", "gallons"},
    {239, "FUEL TANK RIGHT AUX QUANTITY", "gallons"},
    {240, "FUEL TANK RIGHT TIP QUANTITY", "gallons"},
    {241, "FUEL TANK EXTERNAL1 QUANTITY", "gallons"},
    {242, "FUEL TANK EXTERNAL2 QUANTITY", "gallons"},
    {243, "GEAR CENTER POSITION", "percent over 100"},
    {244, "GEAR LEFT POSITION", "percent over 100"},
    {245, "GEAR RIGHT POSITION", "percent over 100"},
    {246, "BRAKE LEFT POSITION", "Percent over 100"},
    {247, "BRAKE RIGHT POSITION", "Percent over 100"},
    {248, "ENG ON FIRE:1", "bool"},
    {249, "ENG ON FIRE:2", "bool"},
    {250, "AILERON POSITION", "percent over 100"},
    {251, "ELEVATOR POSITION", "percent over 100"},
    {252, "RUDDER POSITION", "percent over 100"},
    {253, "TRAILING EDGE FLAPS LEFT PERCENT", "percent"},
    {253, "TRAILING EDGE FLAPS RIGHT PERCENT", "percent"},
    {254, "LEADING EDGE FLAPS LEFT PERCENT", "percent"},
    {254, "LEADING EDGE FLAPS RIGHT PERCENT", "percent"},
    {255, "TRAILING EDGE FLAPS LEFT PERCENT", "percent"},
    {256, "TRAILING EDGE FLAPS RIGHT PERCENT", "percent"},
    {257, "LEADING EDGE FLAPS LEFT PERCENT", "percent"},
    {258, "LEADING EDGE FLAPS RIGHT PERCENT", "percent"},
    {259, "AILERON TRIM PCT", "percent"},
    {260, "RUDDER TRIM PCT", "percent"},
    {261, "SPOILERS HANDLE POSITION", "percent over 100"},
    {262, "REALISM", "number"},
    {263, "GENERAL ENG THROTTLE LEVER POSITION:1", "percent over 100"},
    {264, "GENERAL ENG THROTTLE LEVER POSITION:2", "percent over 100"},
    {265, "FLAPS HANDLE INDEX", "number"},
    {266, "G FORCE", "GForce"},
};

constexpr Fixed kEngineLevers[] = {
    {267, "GENERAL ENG MIXTURE LEVER POSITION", "percent"},
    {271, "GENERAL ENG GENERATOR ACTIVE", "bool"},
    {275, "GENERAL ENG EXHAUST GAS TEMPERATURE", "celsius"},
};

constexpr Fixed kLast[] = {
    {279, "ELECTRICAL MASTER BATTERY", "bool"},
    {280, "PLANE ALT ABOVE GROUND", "feet"},
    {281, "PLANE PITCH DEGREES", "degrees"},
    {282, "PLANE BANK DEGREES", "degrees"},
    {283, "PLANE HEADING DEGREES TRUE", "degrees"},
    {284, "CABIN NO SMOKING ALERT SWITCH", "bool"},
    {285, "FOLDING WING LEFT PERCENT", "percent"},
    {286, "FOLDING WING RIGHT PERCENT", "percent"},
    {287, "ELEVATOR TRIM POSITION", "percent over 100"},
};

template <std::size_t N>
void AddFixed(std::vector<DataEntry>* out, const Fixed (&list)[N]) {
    for (const Fixed& f : list) out->push_back({f.definition, f.variable, f.unit});
}

template <std::size_t N>
void AddEngines(std::vector<DataEntry>* out, const Fixed (&list)[N]) {
    for (const Fixed& f : list)
        for (std::uint32_t e = 0; e < 4; ++e)
            out->push_back({f.definition + e, std::string(f.variable) + ":" + std::to_string(e + 1), f.unit});
}

}  // namespace

std::vector<DataEntry> WritableDataDefinitions() {
    std::vector<DataEntry> out;
    AddFixed(&out, kBody);
    AddEngines(&out, kEngineFamilies);
    AddFixed(&out, kAirframe);
    AddEngines(&out, kEngineLevers);
    AddFixed(&out, kLast);
    return out;
}
