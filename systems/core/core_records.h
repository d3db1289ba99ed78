// Module-wide records of the gauge core and simulator connection.
#pragma once

#include <cstdint>

#include "interface/mod_exports.h"
#include "interface/shared_state_block.h"
#include "platform/gauge.h"
#include "platform/pdk.h"
#include "platform/simconnect.h"
#include "platform/simulator_functions.h"
#include "platform/win.h"
#include "systems/core/variable_index.h"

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

// The variable registry: named-variable ids, unit and simulation-variable
// enums, each resolved once by name and indexed by the constants of
// variable_index.h from then on. Filled on first use; never cleared.
struct VariableRegistry {
    gauge::ID lvarIds[lvar::kCount];
    gauge::ENUM unitEnums[unit::kCount];
    gauge::ENUM avarEnums[avar::kCount];
    gauge::ID lvEventId;  // the custom-event mailbox
    gauge::ID lvReleaseId;
    bool filled;
};

extern VariableRegistry g_registry;

// The pilot's control inputs as the intercepted events left them, and the
// key-brake ramp's state. Kept across module stops.
struct ControlInputs {
    std::int32_t throttle[4] = {-16383, -16383, -16383, -16383};  // -16383 idle .. 16383 full, engines 1-4
    std::int32_t elevator = 0;
    std::int32_t aileron = 0;
    std::int32_t rudder = 0;
    std::int32_t brake[2] = {-16383, -16383};  // left, right: -16383 released .. 16383 full
    double afterburnerDetent = 85.0;           // lever percent where the afterburner range begins
    std::int32_t speedbrake = 0;               // -1, 0 or 1
    std::int32_t keyBrakeCount[2] = {0, 0};    // BRAKES key events counted
    std::int32_t keyBrakeTaken[2] = {0, 0};    // the count already ramped
    double keyBrakeStamp[2] = {-1.0, -1.0};    // simulation time of the last ramp step; -1.0 idle
    std::uint8_t brakeAxisActive = 0;          // 1 after a brake axis event, 0 after a BRAKES key event
    double pitchNull = 0.0;
    double pitchResponse = 0.0;
    double rollNull = 0.0;
    double rollResponse = 0.0;
};

extern ControlInputs g_controlInputs;

// The user aircraft's position and attitude of the current simulation
// frame, from which positional sounds are placed.
struct AircraftPose {
    double latitude;   // radians
    double longitude;  // radians
    double altitude;   // feet
    double pitch;      // radians
    double bank;       // radians
    double heading;    // radians, true
};

// The frame data's pose as delivered: latitude radians, longitude degrees,
// altitude metres, pitch, bank and heading radians.
struct RawPose {
    double latitude;
    double longitudeDeg;
    double altitudeM;
    double pitch;
    double bank;
    double heading;
};

// What the dispatch procedure keeps from frame to frame.
struct FrameState {
    AircraftPose pose;
    RawPose currentRaw;  // for the seat and view update
    RawPose previousRaw;
    double lastFrameTime = 0.0;  // simulation clock at the end of the last frame that did any work
};

extern FrameState g_frame;

// What the core keeps of its exchange with outside tools through client data.
struct ClientDataExchange {
    // The last values sent into "ORVANE_PRX_QDRX"; slots 33 to 43 are the
    // last-sent failure states of the 11 systems in exchange order.
    double prxMirror[44] = {};
    std::int32_t pendingFailureSystem = -1;  // exchange index, -1 when none
    std::uint8_t skipFailureEcho = 0;        // ignore the delivery that our own write causes
};

extern ClientDataExchange g_clientData;

// The one-time initial cockpit state of the first flight-model frame.
struct InitialCockpitState {
    double ambientAttenuation = 0.0;  // from audio.cfg; what the "Sound" event restores
    bool done = false;
};

extern InitialCockpitState g_initialCockpit;

// The keyboard side of the 29 bound commands, fed by the input events
// 3000 + n (key down) and 3500 + n (key up).
inline constexpr int kBoundCommands = 29;

struct KeyCommandState {
    std::uint8_t held[kBoundCommands] = {};
    std::uint8_t taken[kBoundCommands] = {};   // the held value already taken by the edge test
    std::uint8_t hasKey[kBoundCommands] = {};  // keyboard.cfg binds a key to the command
};

extern KeyCommandState g_keyCommands;

// The latches and engine flags that cockpit events set and CustomInput
// reads (and clears, for the latches); 0 at load.
struct CustomEventLatches {
    std::int32_t latch5 = 0;   // event 0x11053
    std::int32_t latch6 = 0;   // event 0x11054
    std::int32_t latch9 = 0;   // event 0x11082
    std::int32_t latch10 = 0;  // event 0x11072
    std::int32_t latch11 = 0;  // event 0x1106c
    std::int32_t engineFlag7 = 0;  // event 0x11002, engine 1
    std::int32_t engineFlag8 = 0;  // event 0x11003, engine 2
    double engineArmTime7 = 0.0;   // simulation time of the last arming click on the ground
    double engineArmTime8 = 0.0;
};

extern CustomEventLatches g_customEventLatches;

// What CustomInput keeps besides the cockpit latches; all of it lives for
// the load of the module.
struct CustomInputState {
    std::int32_t steeringLatch = 0;     // flipped by each trigger of bound command 1
    std::uint8_t miscFlag = 0;          // byte 16 of misc.kpdx: while set, id 1 reads 0
    std::int32_t airStarter = 0;        // 0 or 1
    std::int32_t starterSelection = 1;  // 1 engine 1, 2 engine 2, 0 none
};

extern CustomInputState g_customInput;
