// The atmosphere and air data: the International Standard Atmosphere with
// the run's temperature offset and sea-level pressure, and a uniform wind;
// and what follows for the aircraft: density, pressure and temperature,
// pressure altitude, indicated altitudes (one per altimeter setting,
// KOHLSMAN SETTING MB:n for INDICATED ALTITUDE:n), relative wind (body
// velocity minus the air mass's), AIRCRAFT WIND (the air mass's velocity
// negated, in body axes), incidence angles, true airspeed, indicated
// airspeed (calibrated, from the impact pressure), Mach and dynamic
// pressure.
//
// The temperature offset shifts the whole temperature profile; pressure
// follows from the hydrostatic balance of that warmer or colder column
// (so a cold day makes the altimeter read high), and density is
// p / (287.05 T).
#pragma once

#include "host/world/atmosphere/environment.h"
#include "host/world/motion/attitude.h"
#include "host/world/vars/sim_vars.h"
#include "host/world/vars/world_vars.h"

namespace simhost {

namespace atmosphere {
constexpr double kGasConstant = 287.05;          // J/(kg K)
constexpr double kSoundSpeedFactor = 401.87434;  // gamma R: a = sqrt(401.87434 T)
constexpr double kSeaLevelTemperature = 288.15;
constexpr double kLapseRate = 0.0065;    // K/m up to the tropopause
constexpr double kTropopause = 11000.0;  // m
constexpr double kStandardPressure = 101325.0;

double TemperatureK(double altitudeM, double offsetK);
double PressurePa(double altitudeM, double seaLevelPa, double offsetK);
double DensityKgM3(double pressurePa, double temperatureK);
// The altitude at which the standard atmosphere referred to the setting has the pressure.
double AltitudeForPressure(double pressurePa, double settingPa);
// Calibrated airspeed of a true airspeed (m/s) in air of the pressure and
// temperature, and back; both sub- and supersonic.
double CalibratedAirspeed(double trueAirspeed, double pressurePa, double temperatureK);
double TrueAirspeedForCalibrated(double calibrated, double pressurePa, double temperatureK);
// The air mass's velocity in the simulator's body axes (x right, y up, z forward).
Vec3 AirMassInBody(const WorldEnvironment& env, const Attitude& attitude);
}  // namespace atmosphere

void UpdateAtmosphere(SimVars& vars, const WorldVars& ids, const WorldEnvironment& env);

}  // namespace simhost
