// Values that cross the module boundary with a meaning of their own.
#pragma once

namespace sentinel {
constexpr double kUnboundSimVar = -1234.5678;  // GetSimVarValue not bound
constexpr double kUnboundDouble = -1.0;        // GetThrottle, CustomInput, GetLVarValue, GetBrakes
constexpr float kUnboundFuelSlider = -1.0f;
constexpr int kUnboundInt = -1;                // setters and axes
constexpr int kCustomInputReadOnly = -1000;    // CustomInput: read without writing
constexpr float kNoNewFuelValue = -100.0f;     // FuelSlider: nothing new since the last read
constexpr double kNoChange = -1.0;             // client-data slot: not given / no change
constexpr int kSilentVolume = -10000;          // hundredths of a decibel
constexpr double kFailureRequest = -1.0;       // failure-state field: fail this system
}  // namespace sentinel
