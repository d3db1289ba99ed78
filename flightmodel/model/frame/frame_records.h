// The module-wide records of the module shell and the frame: the bound
// exports of ZT_ZR5B_SYS, the shell's own state, the frame's sample of the
// simulator, the mass properties and the data block handed to ZT_ZR5B_SYS.
// Each record has one instance for the life of the module
// (frame_records.cpp), zero at load unless its initial values say otherwise.
#pragma once

#include "interface/sys_exports.h"
#include "platform/win.h"

struct PrxDataBlock;

// The exports of ZT_ZR5B_SYS that this module calls, bound by name at
// DLLStart; a slot stays null when the systems module lacks the name.
struct SysExportTable {
    sys_export::GetSimVarValueFn GetSimVarValue;
    sys_export::SetLVarValueFn SetLVarValue;
    sys_export::SetDefinitionFn SetVelAccSC;
    sys_export::SetEngineVarSCFn SetEngineVarSC;
    sys_export::SetDefinitionFn SetFuelQuantitiesSC;
    sys_export::SetDefinitionFn SetSimVarsSC;
    sys_export::GetAxisFn GetAileron;
    sys_export::GetAxisFn GetElevator;
    sys_export::GetAxisFn GetRudder;
    sys_export::GetThrottleFn GetThrottle;
    sys_export::FuelSliderFn FuelSlider;
    sys_export::CustomInputFn CustomInput;
    sys_export::SimTextFn SimText;
    sys_export::SetLightValueFn SetLightValue;
    sys_export::GetLVarValueFn GetLVarValue;
    sys_export::SetLVarValueSysFn SetLVarValueSys;
    sys_export::GetBrakesFn GetBrakes;
};

// The shell's own state: the systems module found by DLLStart (never loaded
// or freed here), whether the exports are bound and the tables built, and
// whether the next frame is the first one since DLLStart.
struct ModuleShell {
    win::HMODULE systemsModule;
    bool started;
    bool firstFrame;
};

// The frame's sample of the simulator, taken first in every frame.
struct SimState {
    double dt;            // s, never negative
    double zuluTime;      // s
    double simOn;         // L:SIM_ON as read at the start of this frame
    double elevatorAxis;  // about -1..1, stick forward negative
    double aileronAxis;
    double rudderAxis;
    double totalWeightKg;
    double gForce;
    double heightAglFt;
    double alphaDeg;
    double betaDeg;
    double betaFoldedDeg;  // -90..90
    double betaFoldedRad;
    double pitchDeg;  // nose up positive
    double bankDeg;
    double pitchRad;
    double bankRad;
    double thrustLeftN;
    double thrustRightN;
    double gearRightPosition;  // 0..1
    double brakeRight;         // 0..1
    double brakeLeft;
    double surfaceCondition;  // the simulator's code
    double warnTestFront;     // 0..1
    double warnTestRear;
    double onGround;  // written by the dynamics step
};

// Centre of gravity and moments of inertia, sampled each frame and used by
// the dynamics one frame later.
struct MassProperties {
    double cgFraction = 0.0;    // of the mean aerodynamic chord
    double cgOffsetM = 0.0;     // positive when the centre of gravity lies ahead of 25 % chord
    double Ixx = 1949.6662121;  // kg m2
    double Iyy = 35080.4336383;
    double Izz = 36307.44888305;
    double Ixz = -108.465436;
};

extern SysExportTable g_sysExports;
extern ModuleShell g_shell;
extern SimState g_simState;
extern MassProperties g_massProperties;
extern PrxDataBlock g_prxData;  // handed to ZT_ZR5B_SYS; never freed
