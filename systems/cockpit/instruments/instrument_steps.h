// The steps of the attitude and heading instruments' frame, and the angle
// helpers they share.
#pragma once

#include <cmath>

#include "systems/cockpit/instruments/instrument_records.h"
#include "systems/core/registry/variable_index.h"

inline constexpr double kDegreesPerRadian = 57.29577951308232;
inline constexpr double kRadiansPerDegree = 0.017453292519943295;

// Into -180..180 by one addition or subtraction of 360.
inline double Wrap180(double degrees) {
    if (degrees > 180.0) return degrees - 360.0;
    if (degrees < -180.0) return degrees + 360.0;
    return degrees;
}

// Into 0..360.
inline double Modulo360(double degrees) {
    const double m = std::fmod(degrees, 360.0);
    return m < 0.0 ? m + 360.0 : m;
}

// The course deviation of a radial from the station: asin(sin(radial -
// 180 - course)), in degrees, -90..90.
inline double RadialDeviation(double radial, double course) {
    return std::asin(std::sin((radial - 180.0 - course) * kRadiansPerDegree)) * kDegreesPerRadian;
}

// Instrument power (bus 3) with the attitude and heading system switched on.
inline bool AttitudeSystemPowered() {
    return g_instruments.power != 0.0 && g_instruments.attitudeSystemOn != 0;
}

void UpdateAttitudeGyro(double now);
// The gyro heading, slaved to the magnetic heading or free, over dt seconds.
void UpdateHeadingSystem(double dt);
// Light 49 (DIRECT GYRO COMPASS) shows the compass switch in its free position.
void ShowDirectGyroCompass();
void WriteHsiOutputs();
void UpdateSteeringBars();
void UpdateCockpitClocks(double now);
void ProcessHeadingKnobBindings(double now);
void ProcessCourseKnobBindings(double now);
