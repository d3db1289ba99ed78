// Every call of the flight model and the sound model into ZT_ZR5B_SYS goes
// through one of these. Each tests its slot of the bound-export table and,
// when the export is unbound, returns its sentinel without calling anything.
#pragma once

// kind: 'A' simulation variable, 'L' named variable, 'E' environment variable.
double CallGetSimVarValue(char kind, const char* name, const char* unit);  // unbound: -1234.5678
int CallSetLVarValue(const char* name, const char* unit, double value);    // 0, unbound: -1
int CallSetVelAccSC(int definition, double value);                         // 0, unbound: -1
int CallSetEngineVarSC(int firstDefinition, int engine, double value);     // 0, unbound: -1
int CallSetFuelQuantitiesSC(int definition, double value);                 // 0, unbound: -1
int CallSetSimVarsSC(int definition, double value);                        // 0, unbound: -1
double CallGetThrottle(int engine);                                        // unbound: -1.0
float CallFuelSlider();                                                    // unbound: -1.0f
// The value goes out as an int truncated toward zero (saturated; NaN as 0).
double CallCustomInput(int id, double value);                   // unbound: -1.0
int CallSimText(const char* text, int byteCount, int seconds);  // 0, unbound: -1
int CallSetLightValue(int light, float value);                  // 0, unbound: -1
double CallGetLVarValue(int index);                             // unbound: -1.0
int CallSetLVarValueSys(int index, double value);               // the export's int, unbound: -1
double CallGetBrakes(int side);                                 // 0 left, other right; unbound: -1.0
