// Numbers of the cockpit's named variables in the systems module's list,
// through which this module reads and writes them by index.
#pragma once

enum LVarIndex : int {
    kLVarWarnTest = 43,
    kLVarWarnTestRear = 178,
    kLVarFlapLever = 3,  // 0, 1, 2
    kLVarToTrim = 4,
    kLVarYawDamp = 5,
    kLVarRudTrimKn = 6,
    kLVarAuxFlapSw = 14,
    kLVarFlapsNeedle = 58,
    kLVarGNeedle = 73,
    kLVarGMaxNeedle = 74,
    kLVarGMinNeedle = 75,
    kLVarStickLR = 235,
    kLVarStickFA = 236,
    kLVarPedalRudder = 237,
    kLVarAilLeft = 269,
    kLVarAilRight = 270,
    kLVarNwsDeflection = 274,
    kLVarAoaNeedle = 70,
    kLVarAsiNeedle = 71,
    kLVarMachNeedle = 72,
    kLVarAltitude = 105,
    kLVarAltStby = 106,
    kLVarVsi = 110,
    kLVarPitotHeat = 134,
    kLVarAltitudeRear = 213,
    kLVarAltStbyRear = 214,
    kLVarAoaShake = 273,
};
