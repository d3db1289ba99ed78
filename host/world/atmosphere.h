// The atmosphere and air data: the International Standard Atmosphere with a
// temperature offset and the run's sea-level pressure, a uniform wind, and
// what follows for the aircraft: density, pressure, temperature, pressure
// and indicated altitudes (per altimeter setting), relative wind, incidence
// angles, true and indicated airspeed, Mach and dynamic pressure.
#pragma once

#include "host/world/environment.h"
#include "host/world/sim_vars.h"

namespace simhost {

namespace atmosphere {
constexpr double kGasConstant = 287.05;      // J/(kg K)
constexpr double kSoundSpeedFactor = 401.87434;  // gamma R: a = sqrt(401.87434 T)
constexpr double kSeaLevelTemperature = 288.15;
constexpr double kLapseRate = 0.0065;        // K/m up to the tropopause
constexpr double kTropopause = 11000.0;      // m
constexpr double kStandardPressure = 101325.0;

double TemperatureK(double altitudeM, double offsetK);
double PressurePa(double altitudeM, double seaLevelPa);
// The altitude at which the standard atmosphere referred to the setting has the pressure.
double AltitudeForPressure(double pressurePa, double settingPa);
}  // namespace atmosphere

void UpdateAtmosphere(SimVars& vars, const WorldEnvironment& env);

}  // namespace simhost
