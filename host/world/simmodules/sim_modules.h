// The simulator's own modules that the add-on binds functions from by name
// or ordinal: "simscheduler.dll" (the simulation clock), "fe.dll" (magnetic
// variation), "window.dll" (the eyepoint), "terrain.dll" (the ground
// elevation, by its decorated name in every layout) and "sim1.dll" (its
// file version). Four export layouts are offered, as different builds of
// the simulator export them; each module has a base address chosen so that
// an ordinal's offset from the base is the one those builds have.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/world/simmodules/eyepoint.h"
#include "simhost/host.h"

namespace simhost {

// What the exported functions read; the current host provides it.
class SimFunctionSource {
public:
    virtual ~SimFunctionSource() = default;
    virtual double ElapsedSimSeconds() = 0;
    virtual float MagneticVariation(double latitudeDeg, double longitudeDeg, double altitudeM) = 0;
    virtual const EyepointRecord* Eyepoint() = 0;
    // The ground's elevation in metres at a place (radians); false without terrain data.
    virtual bool GroundElevation(double latitudeRad, double longitudeRad, double* elevationM) = 0;
};
// Null detaches (the functions then read 0).
void SetSimFunctionSource(SimFunctionSource* source);

namespace sim_symbols {
constexpr const char* kClock64 = "?GetElapsedSimTimeSec@@YANXZ";
constexpr const char* kMagvar64 = "?fe_get_magvar64@@YAMQEAU_llaf64@@@Z";
constexpr const char* kEyepoint64 = "?ears_llapbh_get@@YAPEATLATLONALTPBH@@PEAH@Z";
constexpr const char* kClock32 = "?GetElapsedSimTimeSec@@YGNXZ";
constexpr const char* kMagvar32 = "?fe_get_magvar64@@YGMQAU_llaf64@@@Z";
constexpr const char* kEyepoint32 = "?ears_llapbh_get@@YGPATLATLONALTPBH@@PAH@Z";
constexpr const char* kTerrain64 =
    "?terrain_get_ground_elevation@@YANNNW4ELEVATION_QUERY_TYPE@@PEAW4SURFACE_TYPE@@PEAN2PEAUFLOAT64_VECTOR3@"
    "@PEAH@Z";
constexpr std::uint16_t kClockOrdinal6 = 6;
constexpr std::uint16_t kClockOrdinal4 = 4;
constexpr std::uintptr_t kClockOffset6 = 5424;
constexpr std::uintptr_t kClockOffset4 = 5328;
constexpr std::uint16_t kMagvarOrdinal = 4;
constexpr std::uint16_t kEyepointOrdinal = 30;
}  // namespace sim_symbols

struct SimModulesConfig {
    SimExportLayout layout = SimExportLayout::Named64;
    bool clock = true;     // false: the clock cannot be bound
    bool magvar = true;    // false: no "fe.dll"
    bool eyepoint = true;  // false: no "window.dll"
    bool terrain = true;   // false: no "terrain.dll"
    std::uint16_t sim1MajorVersion = 4;
    std::uint16_t sim1MinorVersion = 4;
};

class SimModules {
public:
    explicit SimModules(const SimModulesConfig& config);

    // A token of a module by its base name (without regard to case), or null.
    void* Find(std::string_view baseName) const;
    void* Symbol(void* module, const char* name) const;
    void* Ordinal(void* module, std::uint16_t ordinal) const;
    std::uintptr_t Base(void* module) const;
    bool Version(void* module, std::uint32_t* ms, std::uint32_t* ls) const;

private:
    struct Module {
        std::string name;
        std::uintptr_t base = 0;
        std::map<std::string, void*> named;
        std::map<std::uint16_t, void*> ordinals;
        std::uint32_t versionMs = 0, versionLs = 0;
    };
    const Module* Get(void* module) const;
    std::vector<std::unique_ptr<Module>> modules_;
};

}  // namespace simhost
