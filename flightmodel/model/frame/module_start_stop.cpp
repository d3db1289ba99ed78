// DLLStart and DLLStop: binding the exports of ZT_ZR5B_SYS, which loaded
// this module and keeps it, and the life of the tables.
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/tables/table_groups.h"
#include "interface/mod_exports.h"
#include "platform/win.h"

namespace {

template <typename Fn>
void Bind(Fn& slot, const char* name) {
    slot = reinterpret_cast<Fn>(win::GetProcAddress(g_shell.systemsModule, name));
}

// In this order; a name the systems module does not export leaves its slot null.
void BindSysExports() {
    SysExportTable& x = g_sysExports;
    Bind(x.GetSimVarValue, "GetSimVarValue");
    Bind(x.SetLVarValue, "SetLVarValue");
    Bind(x.SetVelAccSC, "SetVelAccSC");
    Bind(x.SetEngineVarSC, "SetEngineVarSC");
    Bind(x.SetFuelQuantitiesSC, "SetFuelQuantitiesSC");
    Bind(x.SetSimVarsSC, "SetSimVarsSC");
    Bind(x.GetAileron, "GetAileron");
    Bind(x.GetElevator, "GetElevator");
    Bind(x.GetRudder, "GetRudder");
    Bind(x.GetThrottle, "GetThrottle");
    Bind(x.FuelSlider, "FuelSlider");
    Bind(x.CustomInput, "CustomInput");
    Bind(x.SimText, "SimText");
    Bind(x.SetLightValue, "SetLightValue");
    Bind(x.GetLVarValue, "GetLVarValue");
    Bind(x.SetLVarValueSys, "SetLVarValueSys");
    Bind(x.GetBrakes, "GetBrakes");
}

void FreeAllTables() {
    FreeEngineTables();
    FreeAeroTables();
    FreeFcsTables();
    FreeAirDataTables();
}

}  // namespace

int DLLStart() {
    // A start without a stop in between must not leak the tables it replaces.
    if (g_shell.started) {
        FreeAllTables();
        g_shell.started = false;
    }
    const win::HMODULE systems = win::FindLoadedModule("ZT_ZR5B_Sys.dll");
    if (systems == nullptr) return 1;
    g_shell.systemsModule = systems;
    BindSysExports();
    BuildEngineTables();
    BuildAeroTables();
    BuildFcsTables();
    BuildAirDataTables();
    g_shell.started = true;
    g_shell.firstFrame = true;
    return 0;
}

// The bindings stay: only the frame needs the started flag.
int DLLStop() {
    FreeAllTables();
    g_shell.started = false;
    return 0;
}
