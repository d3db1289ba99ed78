/*
 * Turns altitude, motion and weather into the air data held in SimVars. UpdateAtmosphere reads
 * altitude, altimeter settings, attitude and body velocity, so these must be current before the
 * call. Temperature, pressure and density come first, then the altitudes, then the relative wind,
 * from which airspeeds and flow angles follow.
 */
#include "host/world/atmosphere.h"

#include <algorithm>
#include <cmath>

#include "host/world/attitude.h"

namespace simhost {
namespace atmosphere {
namespace {
constexpr double kGravity = 9.80665;
constexpr double kExponent = kGravity / (kGasConstant * kLapseRate);  // 5.2559
constexpr double kTropopauseTemperature = kSeaLevelTemperature - kLapseRate * kTropopause;
}  // namespace

double TemperatureK(double altitudeM, double offsetK) {
    return kSeaLevelTemperature - kLapseRate * std::min(altitudeM, kTropopause) + offsetK;
}

// A power law up to 11000 m, then an exponential decay that starts from the pressure reached
// there, so the two parts join without a step. From 101325 Pa the tropopause value is about 22632
// Pa.
double PressurePa(double altitudeM, double seaLevelPa) {
    const double h = std::min(altitudeM, kTropopause);
    double p = seaLevelPa * std::pow(1.0 - kLapseRate * h / kSeaLevelTemperature, kExponent);
    if (altitudeM > kTropopause)
        p *= std::exp(-kGravity / (kGasConstant * kTropopauseTemperature) * (altitudeM - kTropopause));
    return p;
}

// Inverts PressurePa, choosing the branch by the pressure at 11000 m for this setting. A pressure
// above the setting gives a negative altitude.
double AltitudeForPressure(double pressurePa, double settingPa) {
    // The negated comparisons also catch NaN, which returns 0 like zero or negative input.
    if (!(pressurePa > 0.0) || !(settingPa > 0.0)) return 0.0;
    const double tropopausePressure = PressurePa(kTropopause, settingPa);
    if (pressurePa >= tropopausePressure)
        return kSeaLevelTemperature / kLapseRate * (1.0 - std::pow(pressurePa / settingPa, 1.0 / kExponent));
    return kTropopause -
           std::log(pressurePa / tropopausePressure) * kGasConstant * kTropopauseTemperature / kGravity;
}

}  // namespace atmosphere

void UpdateAtmosphere(SimVars& vars, const WorldEnvironment& env) {
    using namespace atmosphere;
    const double h = vars.Get("PLANE ALTITUDE");
    const double t = TemperatureK(h, env.temperatureOffsetK);
    const double p = PressurePa(h, env.seaLevelPressurePa);
    const double rho = p / (kGasConstant * t);
    vars.Set("SEA LEVEL PRESSURE", 0, env.seaLevelPressurePa);
    vars.Set("AMBIENT TEMPERATURE", 0, t);
    vars.Set("AMBIENT PRESSURE", 0, p);
    vars.Set("AMBIENT DENSITY", 0, rho);
    vars.Set("PRESSURE ALTITUDE", 0, AltitudeForPressure(p, kStandardPressure));
    // The setting goes in as pascals, despite the MB in its name.
    for (int i = 0; i < 4; ++i)
        vars.Set("INDICATED ALTITUDE", i, AltitudeForPressure(p, vars.Get("KOHLSMAN SETTING MB", i)));

    vars.Set("AMBIENT WIND VELOCITY", 0, env.windSpeedMps);
    vars.Set("AMBIENT WIND DIRECTION", 0, env.windFromRad);
    const Attitude att{vars.Get("PLANE PITCH DEGREES"), vars.Get("PLANE BANK DEGREES"),
                       vars.Get("PLANE HEADING DEGREES TRUE")};
    // The air mass moves toward the opposite of where the wind comes from.
    const Vec3 airWorld{-env.windSpeedMps * std::sin(env.windFromRad), 0.0,
                        -env.windSpeedMps * std::cos(env.windFromRad)};
    const Vec3 air = WorldToBody(airWorld, att);
    // With 10 m/s from the north, a level aircraft flying north at 50 m/s gets z = 50 - (-10) =
    // 60.
    const Vec3 rel{vars.Get("VELOCITY BODY X") - air.x, vars.Get("VELOCITY BODY Y") - air.y,
                   vars.Get("VELOCITY BODY Z") - air.z};
    vars.Set("RELATIVE WIND VELOCITY BODY X", 0, rel.x);
    vars.Set("RELATIVE WIND VELOCITY BODY Y", 0, rel.y);
    vars.Set("RELATIVE WIND VELOCITY BODY Z", 0, rel.z);
    vars.Set("AIRCRAFT WIND X", 0, -air.x);
    vars.Set("AIRCRAFT WIND Y", 0, -air.y);
    vars.Set("AIRCRAFT WIND Z", 0, -air.z);

    const double tas = std::sqrt(rel.x * rel.x + rel.y * rel.y + rel.z * rel.z);
    vars.Set("AIRSPEED TRUE", 0, tas);
    // Scales by the root of the density ratio: at a quarter of 1.225 kg/m3 it shows half the true
    // airspeed.
    vars.Set("AIRSPEED INDICATED", 0, tas * std::sqrt(rho / 1.225));
    vars.Set("AIRSPEED MACH", 0, tas / std::sqrt(kSoundSpeedFactor * t));
    vars.Set("DYNAMIC PRESSURE", 0, 0.5 * rho * tas * tas);
    // Near standstill the direction of the flow is rounding noise, so both angles are held at 0.
    const bool moving = tas > 1e-6;
    vars.Set("INCIDENCE ALPHA", 0, moving ? std::atan2(-rel.y, rel.z) : 0.0);
    vars.Set("INCIDENCE BETA", 0, moving ? std::atan2(rel.x, std::hypot(rel.y, rel.z)) : 0.0);
}

}  // namespace simhost
