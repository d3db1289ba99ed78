// Binds the simulator's clock, magnetic variation, eyepoint and terrain
// functions from its already loaded modules; the export layout tells which
// build of the simulator this is. The terrain function is always found by
// its decorated name.
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/lifecycle/module_life_cycle.h"
#include "platform/win.h"

namespace {

// Gives null for a module that is not loaded; Symbol and Ordinal turn that into a null function,
// so the callers below pass the result on unchecked.
win::HMODULE LoadedModule(const char16_t* name) {
    win::HMODULE module = nullptr;
    if (!win::GetModuleHandleEx(name, &module)) return nullptr;
    return module;
}

template <typename Fn>
Fn Symbol(win::HMODULE module, const char* name) {
    return module ? reinterpret_cast<Fn>(win::GetProcAddress(module, name)) : nullptr;
}

template <typename Fn>
Fn Ordinal(win::HMODULE module, std::uint16_t ordinal) {
    return module ? reinterpret_cast<Fn>(win::GetProcAddress(module, ordinal)) : nullptr;
}

std::uintptr_t Address(void* symbol) { return reinterpret_cast<std::uintptr_t>(symbol); }

}  // namespace

// The first layout that matches decides the clock, the magnetic variation and the eyepoint
// function together, so names and ordinals of different layouts are not mixed. A function that is
// not found stays null.
void BindSimulatorFunctions() {
    using simfn::EarsLlapbhGetFn;
    using simfn::FeGetMagvar64Fn;
    using simfn::GetElapsedSimTimeSecFn;

    win::HMODULE fe = LoadedModule(u"fe.dll");
    win::HMODULE scheduler = LoadedModule(u"simscheduler.dll");
    win::HMODULE window = LoadedModule(u"window.dll");
    SimulatorFunctions& sim = g_lifeCycle.simulator;
    // Cleared first, so that a repeated module start keeps no pointer from the previous one.
    sim = SimulatorFunctions{};
    // Bound ahead of the scheduler check, since it does not depend on the layout.
    sim.terrain_get_ground_elevation = Symbol<simfn::TerrainGetGroundElevationFn>(
        LoadedModule(u"terrain.dll"),
        "?terrain_get_ground_elevation@@YANNNW4ELEVATION_QUERY_TYPE@@PEAW4SURFACE_TYPE@@PEAN2PEAUFLOAT64_"
        "VECTOR3@@PEAH@Z");
    if (!scheduler) return;

    const std::uintptr_t base = win::GetModuleBase(scheduler);

    // Decorated names with __cdecl (YA) and 64-bit pointers (PEA).
    if (auto clock = Symbol<GetElapsedSimTimeSecFn>(scheduler, "?GetElapsedSimTimeSec@@YANXZ")) {
        sim.GetElapsedSimTimeSec = clock;
        sim.fe_get_magvar64 = Symbol<FeGetMagvar64Fn>(fe, "?fe_get_magvar64@@YAMQEAU_llaf64@@@Z");
        sim.ears_llapbh_get = Symbol<EarsLlapbhGetFn>(window, "?ears_llapbh_get@@YAPEATLATLONALTPBH@@PEAH@Z");
    } else if (Address(win::GetProcAddress(scheduler, std::uint16_t{6})) == base + 5424) {
        sim.GetElapsedSimTimeSec = Ordinal<GetElapsedSimTimeSecFn>(scheduler, 6);
        sim.fe_get_magvar64 = Ordinal<FeGetMagvar64Fn>(fe, 4);
        sim.ears_llapbh_get = Ordinal<EarsLlapbhGetFn>(window, 30);
    } else if (auto clock32 = Symbol<GetElapsedSimTimeSecFn>(scheduler, "?GetElapsedSimTimeSec@@YGNXZ")) {
        sim.GetElapsedSimTimeSec = clock32;
        sim.fe_get_magvar64 = Symbol<FeGetMagvar64Fn>(fe, "?fe_get_magvar64@@YGMQAU_llaf64@@@Z");
        sim.ears_llapbh_get = Symbol<EarsLlapbhGetFn>(window, "?ears_llapbh_get@@YGPATLATLONALTPBH@@PAH@Z");
    } else {
        sim.ears_llapbh_get = Ordinal<EarsLlapbhGetFn>(window, 30);
        sim.fe_get_magvar64 = Ordinal<FeGetMagvar64Fn>(fe, 4);
        // Ordinal 4 is the clock when it lies 5328 bytes above the base; otherwise, or when it is
        // missing, ordinal 6 is taken.
        const std::uint16_t clockOrdinal =
            Address(win::GetProcAddress(scheduler, std::uint16_t{4})) == base + 5328 ? 4 : 6;
        sim.GetElapsedSimTimeSec = Ordinal<GetElapsedSimTimeSecFn>(scheduler, clockOrdinal);
    }
}
