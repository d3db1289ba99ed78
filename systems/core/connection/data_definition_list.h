// The data definitions as lists: 0 to 8 for what the module reads and the
// set-up panel and altimeters write, 100 to 287 for what ZR5B_mod writes
// (one 8-byte value each), in the order they are declared on OPEN. Only
// the order of entries within one definition matters to the data layout.
#pragma once

#include <cstdint>

#include "platform/simconnect.h"

namespace data_definitions {

using simconnect::DataType;

// Constant tables that tie numeric definition ids to simulation variables, units and types.
// Entries sharing an id are appended to one definition in the order they are added, and that order
// is the byte layout of its data block, packed without padding. kFrameFirst and kFrameRest both
// carry id 0 and together form the frame block: the user flag at byte 0, six doubles from byte 8
// in the field order and units of RawPose, and the glide-slope position from byte 56. The
// per-engine table holds names without an index, which the declaring loop completes.
struct Datum {
    std::uint32_t definition;
    const char* name;
    const char* unit;  // null for strings and positions
    // Decides how many bytes the entry takes in the block: 8 for FLOAT64, 256 for STRING256, 24
    // for LATLONALT (three doubles). Rows that leave it out, bools included, travel as doubles.
    DataType type = DataType::FLOAT64;
};

// Definition 0's first entry; its other entries come last.
inline constexpr Datum kFrameFirst = {0, "IS USER SIM", "bool"};

// Rows of different ids may stand in any order, as 287 does between 260 and 261, but rows of one
// id must keep theirs: id 4 has its bool at byte 0, ATC MODEL at 8 and title at 264, 520 bytes in
// all. Ids 253 and 254 hold two doubles each, left then right, so their blocks are 16 bytes.
// Reusing an id lengthens that definition instead of replacing it. The unit string, not the
// variable's name, sets the scale: KOHLSMAN SETTING MB:2 is exchanged in inches of mercury.
inline constexpr Datum kDefinitions[] = {
    {1, "PAYLOAD STATION WEIGHT:1", "pounds"},
    {2, "PAYLOAD STATION WEIGHT:2", "pounds"},
    {3, "PAYLOAD STATION WEIGHT:3", "pounds"},
    {4, "IS USER SIM", "bool"},
    {4, "ATC MODEL", nullptr, DataType::STRING256},
    {4, "title", nullptr, DataType::STRING256},
    {5, "PLANE LATITUDE", "radians"},
    {5, "PLANE LONGITUDE", "radians"},
    {5, "PLANE ALTITUDE", "meters"},
    {5, "COM STANDBY FREQUENCY:2", "MHz"},
    {5, "IS USER SIM", "bool"},
    {6, "PLANE LATITUDE", "radians"},
    {6, "PLANE LONGITUDE", "radians"},
    {6, "PRESSURE ALTITUDE", "feet"},
    {6, "VELOCITY WORLD Y", "ft/min"},
    {6, "IS USER SIM", "bool"},
    {7, "KOHLSMAN SETTING MB:2", "inHg"},
    {8, "KOHLSMAN SETTING MB:3", "inHg"},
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
    {287, "ELEVATOR TRIM POSITION", "percent over 100"},
    {261, "SPOILERS HANDLE POSITION", "percent over 100"},
    {262, "REALISM", "number"},
    {243, "GEAR CENTER POSITION", "percent over 100"},
    {244, "GEAR LEFT POSITION", "percent over 100"},
    {245, "GEAR RIGHT POSITION", "percent over 100"},
    {246, "BRAKE LEFT POSITION", "Percent over 100"},
    {247, "BRAKE RIGHT POSITION", "Percent over 100"},
    {248, "ENG ON FIRE:1", "bool"},
    {249, "ENG ON FIRE:2", "bool"},
    {263, "GENERAL ENG THROTTLE LEVER POSITION:1", "percent over 100"},
    {264, "GENERAL ENG THROTTLE LEVER POSITION:2", "percent over 100"},
    {265, "FLAPS HANDLE INDEX", "number"},
    {266, "G FORCE", "GForce"},
    {279, "ELECTRICAL MASTER BATTERY", "bool"},
    {280, "PLANE ALT ABOVE GROUND", "feet"},
    {281, "PLANE PITCH DEGREES", "degrees"},
    {282, "PLANE BANK DEGREES", "degrees"},
    {283, "PLANE HEADING DEGREES TRUE", "degrees"},
    {284, "CABIN NO SMOKING ALERT SWITCH", "bool"},
    {285, "FOLDING WING LEFT PERCENT", "percent"},
    {286, "FOLDING WING RIGHT PERCENT", "percent"},
};

// One definition per engine n = 1 to 4: first definition + n - 1, the
// variable with index n.
struct EngineDatum {
    // The id for engine 1; the next three ids belong to engines 2 to 4. First ids must therefore
    // lie at least 4 apart and clear of kDefinitions: 228 covers 228 to 231, and 232 is already a
    // fuel tank.
    std::uint32_t firstDefinition;
    // Kept without an index, because the loop appends the colon and engine number itself.
    const char* name;
    const char* unit;
};

// For engine 3 the mixture row gives 267 + 3 - 1 = 269, declared as "GENERAL ENG MIXTURE LEVER
// POSITION:3".
inline constexpr EngineDatum kEngineDefinitions[] = {
    {200, "TURB ENG N1", "percent"},
    {204, "TURB ENG N2", "percent"},
    {208, "TURB ENG CORRECTED N1", "percent"},
    {212, "TURB ENG CORRECTED N2", "percent"},
    {216, "TURB ENG CORRECTED FF", "pounds per hour"},
    {220, "TURB ENG PRESSURE RATIO", "ratio"},
    {224, "GENERAL ENG COMBUSTION", "bool"},
    {228, "TURB ENG JET THRUST", "pounds"},
    {267, "GENERAL ENG MIXTURE LEVER POSITION", "percent"},
    {271, "GENERAL ENG GENERATOR ACTIVE", "bool"},
    {275, "GENERAL ENG EXHAUST GAS TEMPERATURE", "celsius"},
};

// The frame data: the user aircraft's pose and NAV 2's glide-slope position.
inline constexpr Datum kFrameRest[] = {
    {0, "PLANE LATITUDE", "radians"},
    {0, "PLANE LONGITUDE", "degrees"},
    {0, "PLANE ALTITUDE", "meters"},
    {0, "PLANE PITCH DEGREES", "radians"},
    {0, "PLANE BANK DEGREES", "radians"},
    {0, "PLANE HEADING DEGREES TRUE", "radians"},
    {0, "NAV GS LATLONALT:2", nullptr, DataType::LATLONALT},
};

}  // namespace data_definitions
