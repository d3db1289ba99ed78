// The module-wide records of the life cycle: what module start creates and
// module stop releases, with the flight-model module and the simulator's
// functions it binds.
#pragma once

#include <cstdint>

#include "interface/mod_exports.h"
#include "interface/shared_state_block.h"
#include "platform/pdk.h"
#include "platform/simconnect.h"
#include "platform/simulator_functions.h"
#include "platform/win.h"

// The loaded ZR5B_mod and its six bound entries; each null when not bound.
struct FlightModelModule {
    win::HMODULE module;
    mod_export::DLLStartFn DLLStart;
    mod_export::DLLStopFn DLLStop;
    mod_export::SimFrameCallbackFn SimFrameCallback;
    mod_export::ViewFn View;
    mod_export::PauseCallbackFn PauseCallback;
    mod_export::GetPRXDATAAddressFn GetPRXDATAAddress;
};

// The simulator's functions bound at module start; each null when not found.
struct SimulatorFunctions {
    simfn::GetElapsedSimTimeSecFn GetElapsedSimTimeSec;
    simfn::FeGetMagvar64Fn fe_get_magvar64;
    simfn::EarsLlapbhGetFn ears_llapbh_get;
    simfn::TerrainGetGroundElevationFn terrain_get_ground_elevation;
};

// What module start creates and module stop releases.
struct LifeCycle {
    SharedStateBlock* sharedState;  // null before module start and after module stop
    FlightModelModule flightModel;
    SimulatorFunctions simulator;
    simconnect::HANDLE simConnect;
    pdk::IServiceProvider* pdkProvider;
    pdk::IRenderingPluginService* renderingService;
    pdk::IWindowService* windowService;
    std::uintptr_t gdiplusToken;
};

extern LifeCycle g_lifeCycle;

// The flight model's data block; null while ZR5B_mod is absent (or gave no
// address), and every user then skips it.
inline PrxDataBlock* PrxData() {
    return g_lifeCycle.sharedState != nullptr ? g_lifeCycle.sharedState->prxData : nullptr;
}
