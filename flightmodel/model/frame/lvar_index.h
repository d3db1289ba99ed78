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
    kLVarMstBattery = 145,
    kLVarLeftGen = 146,
    kLVarRightGen = 148,
    kLVarGroundPowerCart = 266,  // GPUH
    kLVarLeftFuelCut = 47,
    kLVarRightFuelCut = 49,
    kLVarOxyOn = 23,
    kLVarOxyOnRear = 173,
    kLVarOxyTest = 24,  // +1 and -1 while held, 0 at rest
    kLVarLoxQtyOff = 18,
    kLVarLoxQty = 17,
    kLVarOxyPress = 20,
    kLVarLoxQtyOffRear = 168,
    kLVarLoxQtyRear = 167,
    kLVarOxyPressRear = 170,
    kLVarThrottleLeft = 1,  // the throttle animations
    kLVarThrottleRight = 2,
    kLVarEngAntiIce = 135,  // 0..2, on at 2
    kLVarGroundAirCart = 267,  // GPUP
    kLVarLeftBoost = 139,
    kLVarRightBoost = 141,
    kLVarCrossfeed = 143,
    kLVarGearDoorSwitch = 12,
    kLVarEmergencyGear = 54,
    kLVarGearLight = 67,  // the gear-handle warning light
    kLVarPedalLeftBrake = 238,
    kLVarPedalRightBrake = 239,
    kLVarNoseGearDoor = 275,
    kLVarLeftGearDoor = 276,
    kLVarRightGearDoor = 277,
};
