// A stand-in for ZT_ZR5B_SYS that lets ZR5B_mod run alone in the host: a
// gauge module without gauges, file name ZT_ZR5B_SYS.so, exporting the 18
// functions the flight model may bind, all over the host's own stores:
// - GetSimVarValue evaluates "(%c:%s, %s)" with the host's calculator;
//   SetLVarValue registers and sets a named variable; GetLVarValue and
//   SetLVarValueSys reach the 289 cockpit variables by number.
// - SetVelAccSC, SetSimVarsSC, SetFuelQuantitiesSC and SetEngineVarSC write
//   definitions 100 to 287 through the host's SimConnect (a connection
//   opened at module start), so the host applies and journals them in order;
//   SimText goes out as SimConnect text.
// - The control getters and CustomInput answer from the named variables
//   below, which a test sets; GetAVarValue, which no module binds, answers 0.
#pragma once

namespace fake_systems {

// Raw axis values -16383..16383 for GetElevator, GetAileron, GetRudder.
constexpr const char* kElevator = "FAKE_ELEVATOR";
constexpr const char* kAileron = "FAKE_AILERON";
constexpr const char* kRudder = "FAKE_RUDDER";
// GetThrottle(n) reads FAKE_THROTTLE_n (n = 1..4; other engines read 0).
constexpr const char* kThrottlePrefix = "FAKE_THROTTLE_";
// GetBrakes: side 0 the left, any other side the right.
constexpr const char* kBrakeLeft = "FAKE_BRAKE_LEFT";
constexpr const char* kBrakeRight = "FAKE_BRAKE_RIGHT";
// FuelSlider hands FAKE_FUEL_SLIDER over once each time FAKE_FUEL_SLIDER_NEW
// is set to 1 (and clears it); -100.0 otherwise.
constexpr const char* kFuelSlider = "FAKE_FUEL_SLIDER";
constexpr const char* kFuelSliderNew = "FAKE_FUEL_SLIDER_NEW";
// CustomInput(id) reads FAKE_CUSTOM_INPUT_id for ids 0..13 (0.0 for others);
// ids 12 and 13 store a value other than -1000 first.
constexpr const char* kCustomInputPrefix = "FAKE_CUSTOM_INPUT_";
// SetLightValue(n, v) stores v in FAKE_LIGHT_n.
constexpr const char* kLightPrefix = "FAKE_LIGHT_";

}  // namespace fake_systems
