// Loading and binding ZR5B_mod, and letting it go again.
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/lifecycle/module_life_cycle.h"
#include "platform/win.h"

namespace {

template <typename Fn>
void Bind(Fn& entry, const char* name) {
    entry = reinterpret_cast<Fn>(win::GetProcAddress(g_lifeCycle.flightModel.module, name));
}

}  // namespace

void LoadFlightModelModule() {
    FlightModelModule& fm = g_lifeCycle.flightModel;
    fm.module = win::LoadLibrary(u"SimObjects\\Airplanes\\ZT_ZR5_B\\panel\\ZR5B_mod.dll");
    if (!fm.module) return;

    Bind(fm.DLLStart, "DLLStart");
    Bind(fm.DLLStop, "DLLStop");
    Bind(fm.SimFrameCallback, "SimFrameCallback");
    Bind(fm.View, "View");
    Bind(fm.PauseCallback, "PauseCallback");
    Bind(fm.GetPRXDATAAddress, "GetPRXDATAAddress");
    if (fm.GetPRXDATAAddress)
        fm.GetPRXDATAAddress(reinterpret_cast<void**>(&g_lifeCycle.sharedState->prxData));
}

void UnloadFlightModelModule() {
    FlightModelModule& fm = g_lifeCycle.flightModel;
    if (fm.DLLStop) fm.DLLStop();
    if (fm.module) win::FreeLibrary(fm.module);
    fm = FlightModelModule{};
    // The block lived in the unloaded module: nothing may reach it any more.
    if (g_lifeCycle.sharedState) g_lifeCycle.sharedState->prxData = nullptr;
}
