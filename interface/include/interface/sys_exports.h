// The C exports of ZT_ZR5B_SYS that ZR5B_mod binds by name (GetAVarValue is
// exported and bound by no module; SetVelAccSC, SetSimVarsSC and
// SetFuelQuantitiesSC are one function under three names).
#pragma once

#include "interface/export.h"

extern "C" {
ZR_EXPORT double GetLVarValue(int index);
ZR_EXPORT double GetAVarValue(int variable, int unit, int arrayIndex);
ZR_EXPORT double GetSimVarValue(char kind, const char* name, const char* units);
ZR_EXPORT int SetLVarValueSys(int index, double value);
ZR_EXPORT int SetLVarValue(const char* name, const char* units, double value);
ZR_EXPORT int SetLightValue(int light, float value);
ZR_EXPORT int SimText(const char* text, int byteCount, int seconds);
ZR_EXPORT int SetVelAccSC(int definition, double value);
ZR_EXPORT int SetSimVarsSC(int definition, double value);
ZR_EXPORT int SetFuelQuantitiesSC(int definition, double value);
ZR_EXPORT int SetEngineVarSC(int firstDefinition, int engine, double value);
ZR_EXPORT int GetElevator();
ZR_EXPORT int GetAileron();
ZR_EXPORT int GetRudder();
ZR_EXPORT double GetThrottle(int engine);
ZR_EXPORT double GetBrakes(int side);
ZR_EXPORT float FuelSlider();
ZR_EXPORT double CustomInput(int id, int value);
}

// Function types of the bound exports, for the binding side.
namespace sys_export {
using GetLVarValueFn = double (*)(int);
using GetAVarValueFn = double (*)(int, int, int);
using GetSimVarValueFn = double (*)(char, const char*, const char*);
using SetLVarValueSysFn = int (*)(int, double);
using SetLVarValueFn = int (*)(const char*, const char*, double);
using SetLightValueFn = int (*)(int, float);
using SimTextFn = int (*)(const char*, int, int);
using SetDefinitionFn = int (*)(int, double);  // SetVelAccSC, SetSimVarsSC, SetFuelQuantitiesSC
using SetEngineVarSCFn = int (*)(int, int, double);
using GetAxisFn = int (*)();
using GetThrottleFn = double (*)(int);
using GetBrakesFn = double (*)(int);
using FuelSliderFn = float (*)();
using CustomInputFn = double (*)(int, int);
}  // namespace sys_export
