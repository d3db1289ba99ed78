// The simulator's own functions that a module binds by name from the
// simulator's modules ("simscheduler.dll", "fe.dll", "window.dll",
// "terrain.dll"): their types and the records they take or return.
#pragma once

#include <cstdint>

namespace simfn {

// A position: latitude and longitude in degrees, altitude in metres.
struct LatLonAltF64 {
    double latitudeDeg;
    double longitudeDeg;
    double altitudeM;
};

// The eyepoint in the simulator's fixed-point form: latitude in metres north
// of the equator x 2^32, longitude in 1/2^64 of a full turn, altitude in
// metres x 2^32; then pitch, bank and heading in 1/2^32 of a full turn.
struct EyepointRecord {
    std::int64_t latitude;
    std::int64_t longitude;
    std::int64_t altitude;
    std::uint32_t pitch;
    std::uint32_t bank;
    std::uint32_t heading;
};

struct Float64Vector3 {
    double x, y, z;
};

using GetElapsedSimTimeSecFn = double (*)();                           // simulated seconds
using FeGetMagvar64Fn = float (*)(const LatLonAltF64* position);       // degrees, east positive
using EarsLlapbhGetFn = const EyepointRecord* (*)(std::int32_t* unused);
// The ground elevation at a place (latitude and longitude in radians; query
// type 0: the ground): non-zero where the simulator has terrain data, with
// the elevation in metres and the surface type written out; 0 elsewhere.
// The last three pointers may be null.
using TerrainGetGroundElevationFn = double (*)(double latitudeRad, double longitudeRad,
                                               std::int32_t queryType, std::int32_t* surfaceType,
                                               double* elevationM, double* unused, Float64Vector3* normal,
                                               std::int32_t* unused2);

}  // namespace simfn
