/*
 * Presents a set of simulator modules whose functions can be looked up by name or ordinal, as from
 * loaded libraries. The constructor fills the module list from the configuration; Find gives a
 * handle, and the other lookups take that handle and check it through Get. The exported functions
 * are plain functions with no object of their own, so they reach their data through the one source
 * set by SetSimFunctionSource. Without a source they still can be called and return zero or null.
 */
#include "host/world/simmodules/sim_modules.h"

#include "host/world/vars/ascii.h"

namespace simhost {
namespace {

// Shared by all SimModules objects and not owned. Whoever sets it must keep the source alive or
// set null before it goes.
SimFunctionSource* g_source = nullptr;

double ElapsedSimTimeSec() { return g_source != nullptr ? g_source->ElapsedSimSeconds() : 0.0; }

// The argument points at latitude and longitude in degrees and altitude in metres.
float MagvarAt(const double* latLonAlt) {
    if (g_source == nullptr || latLonAlt == nullptr) return 0.0f;
    return g_source->MagneticVariation(latLonAlt[0], latLonAlt[1], latLonAlt[2]);
}

// Hands on the source's own pointer, not a copy, so the record lives as long as the source keeps
// it. The argument is ignored.
const EyepointRecord* EyepointGet(int*) { return g_source != nullptr ? g_source->Eyepoint() : nullptr; }

// The ground query (type 0) at a place in radians: 1.0 with the elevation
// in metres and surface type 0 where there is terrain data, else 0.0.
double GroundElevationAt(double latitudeRad, double longitudeRad, std::int32_t, std::int32_t* surfaceType,
                         double* elevationM, double*, simfn::Float64Vector3*, std::int32_t*) {
    double elevation = 0.0;
    // On failure the output arguments stay unwritten, so a caller must look at the 1.0 or 0.0
    // before using them.
    if (g_source == nullptr || !g_source->GroundElevation(latitudeRad, longitudeRad, &elevation)) return 0.0;
    if (surfaceType != nullptr) *surfaceType = 0;
    if (elevationM != nullptr) *elevationM = elevation;
    return 1.0;
}

// Takes a function of any signature, so that all exports fit in one table of untyped addresses. A
// caller must cast back to the exact signature.
template <typename F>
void* Address(F* f) {
    return reinterpret_cast<void*>(f);
}

// Named layouts get base addresses far from the functions.
constexpr std::uintptr_t kFakeBase = 0x180000000u;

}  // namespace

void SetSimFunctionSource(SimFunctionSource* source) { g_source = source; }

SimModules::SimModules(const SimModulesConfig& config) {
    using namespace sim_symbols;
    // The two named layouts export by symbol and the others by ordinal; wide picks the 64-bit
    // spelling of the symbol.
    const bool named = config.layout == SimExportLayout::Named64 || config.layout == SimExportLayout::Named32;
    const bool wide = config.layout == SimExportLayout::Named64;

    // This module is listed even with the clock turned off; Find then succeeds but its symbol and
    // ordinal lookups return null.
    auto scheduler = std::make_unique<Module>();
    scheduler->name = "simscheduler.dll";
    scheduler->base = kFakeBase;
    if (config.clock) {
        void* clock = Address(&ElapsedSimTimeSec);
        switch (config.layout) {
            case SimExportLayout::Named64: scheduler->named[kClock64] = clock; break;
            case SimExportLayout::Named32: scheduler->named[kClock32] = clock; break;
            case SimExportLayout::Ordinal6At5424:
                scheduler->ordinals[kClockOrdinal6] = clock;
                // The base is counted back from the real function, so that base + kClockOffset6 is
                // exactly the address the ordinal returns. The other ordinal layout does the same
                // with its own offset.
                scheduler->base = reinterpret_cast<std::uintptr_t>(clock) - kClockOffset6;
                break;
            case SimExportLayout::Ordinal4At5328:
                scheduler->ordinals[kClockOrdinal4] = clock;
                scheduler->base = reinterpret_cast<std::uintptr_t>(clock) - kClockOffset4;
                break;
        }
    }
    modules_.push_back(std::move(scheduler));

    if (config.magvar) {
        auto fe = std::make_unique<Module>();
        fe->name = "fe.dll";
        fe->base = kFakeBase + 0x10000000u;
        if (named) fe->named[wide ? kMagvar64 : kMagvar32] = Address(&MagvarAt);
        else fe->ordinals[kMagvarOrdinal] = Address(&MagvarAt);
        modules_.push_back(std::move(fe));
    }
    if (config.eyepoint) {
        auto window = std::make_unique<Module>();
        window->name = "window.dll";
        window->base = kFakeBase + 0x20000000u;
        if (named) window->named[wide ? kEyepoint64 : kEyepoint32] = Address(&EyepointGet);
        else window->ordinals[kEyepointOrdinal] = Address(&EyepointGet);
        modules_.push_back(std::move(window));
    }
    if (config.terrain) {
        auto terrain = std::make_unique<Module>();
        terrain->name = "terrain.dll";
        terrain->base = kFakeBase + 0x40000000u;
        // Exported under this one name in every layout, unlike the functions above.
        terrain->named[kTerrain64] = Address(&GroundElevationAt);
        modules_.push_back(std::move(terrain));
    }
    // Always present and without exports; it is there to carry the version that Version reports.
    auto sim1 = std::make_unique<Module>();
    sim1->name = "sim1.dll";
    sim1->base = kFakeBase + 0x30000000u;
    // The major version goes in the high 16 bits and the minor in the low: 5 and 3 give
    // 0x00050003.
    sim1->versionMs = (std::uint32_t{config.sim1MajorVersion} << 16) | config.sim1MinorVersion;
    modules_.push_back(std::move(sim1));
}

const SimModules::Module* SimModules::Get(void* module) const {
    // The handle is only compared with the known modules and never followed, so null or a foreign
    // pointer simply finds nothing.
    for (const auto& m : modules_)
        if (m.get() == module) return m.get();
    return nullptr;
}

// The name is compared whole, extension included, without regard to case. The handle is the
// module's own address, which stays the same when the list grows because each module is held by
// pointer.
void* SimModules::Find(std::string_view baseName) const {
    for (const auto& m : modules_)
        if (EqualsNoCase(m->name, baseName)) return m.get();
    return nullptr;
}

void* SimModules::Symbol(void* module, const char* name) const {
    const Module* m = Get(module);
    // A null name is turned away here, before it reaches the map's lookup.
    if (m == nullptr || name == nullptr) return nullptr;
    const auto it = m->named.find(name);
    return it == m->named.end() ? nullptr : it->second;
}

void* SimModules::Ordinal(void* module, std::uint16_t ordinal) const {
    const Module* m = Get(module);
    if (m == nullptr) return nullptr;
    const auto it = m->ordinals.find(ordinal);
    // A function exported by name is not found by ordinal, nor the other way round; both lookups
    // answer null.
    return it == m->ordinals.end() ? nullptr : it->second;
}

std::uintptr_t SimModules::Base(void* module) const {
    const Module* m = Get(module);
    return m == nullptr ? 0 : m->base;
}

bool SimModules::Version(void* module, std::uint32_t* ms, std::uint32_t* ls) const {
    const Module* m = Get(module);
    // Other modules report no version, and false leaves both outputs unwritten. Either output
    // pointer may be null if the caller wants only one half.
    if (m == nullptr || m->name != "sim1.dll") return false;
    if (ms != nullptr) *ms = m->versionMs;
    if (ls != nullptr) *ls = m->versionLs;
    return true;
}

}  // namespace simhost
