/*
 * Computes the air data of one world step from the weather and the aircraft's state.
 * UpdateAtmosphere reads altitude, altimeter settings, attitude and body velocity through the ids
 * and writes the results back, so those inputs must be set first. Pressure follows the offset
 * temperature column, while altitudes are read back through the standard one. Airspeeds convert by
 * way of impact pressure, with ImpactRatio and its inverse shared by both directions.
 */
#include "host/world/atmosphere/atmosphere.h"

#include <algorithm>
#include <cmath>

namespace simhost {
namespace atmosphere {
namespace {
constexpr double kGravity = 9.80665;
constexpr double kExponent = kGravity / (kGasConstant * kLapseRate);  // 5.2559
// The square of the speed of sound at standard sea level; its root is about 340.29 m/s.
constexpr double kSeaLevelSoundSpeed2 = kSoundSpeedFactor * kSeaLevelTemperature;

// Impact pressure over static pressure at a Mach number: isentropic below
// Mach 1, behind the pitot's normal shock above.
double ImpactRatio(double mach) {
    if (mach <= 1.0) return std::pow(1.0 + 0.2 * mach * mach, 3.5) - 1.0;
    // Meets the subsonic formula at Mach 1, where both give about 0.8929, so the inverse can pick
    // its branch by that value.
    return 166.92158 * std::pow(mach, 7.0) / std::pow(7.0 * mach * mach - 1.0, 2.5) - 1.0;
}

// The Mach number of an impact-pressure ratio (the inverse of ImpactRatio).
double MachForImpactRatio(double ratio) {
    // Zero, negative and NaN ratios all end here as Mach 0.
    if (!(ratio > 0.0)) return 0.0;
    if (ratio <= ImpactRatio(1.0)) return std::sqrt(5.0 * (std::pow(ratio + 1.0, 2.0 / 7.0) - 1.0));
    // The supersonic formula is solved by bisection: hi doubles until it brackets the ratio or
    // passes 1000, which bounds the search, and lo stays at 1.
    double lo = 1.0, hi = 2.0;
    while (ImpactRatio(hi) < ratio && hi < 1e3) hi *= 2.0;
    // Eighty halvings shrink even the widest bracket, about 1023, below the resolution of a
    // double.
    for (int i = 0; i < 80; ++i) {
        const double mid = 0.5 * (lo + hi);
        (ImpactRatio(mid) < ratio ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}
}  // namespace

double TemperatureK(double altitudeM, double offsetK) {
    return kSeaLevelTemperature - kLapseRate * std::min(altitudeM, kTropopause) + offsetK;
}

// The offset changes how fast pressure falls with height, not the value at sea level. At 3000 m,
// with 101325 Pa below, an offset of -20 K gives about 68136 Pa instead of 70108, which
// AltitudeForPressure reads as about 3224 m.
double PressurePa(double altitudeM, double seaLevelPa, double offsetK) {
    const double t0 = kSeaLevelTemperature + offsetK;
    const double tTropopause = TemperatureK(kTropopause, offsetK);
    const double h = std::min(altitudeM, kTropopause);
    double p = seaLevelPa * std::pow((t0 - kLapseRate * h) / t0, kExponent);
    if (altitudeM > kTropopause)
        p *= std::exp(-kGravity / (kGasConstant * tTropopause) * (altitudeM - kTropopause));
    return p;
}

double DensityKgM3(double pressurePa, double temperatureK) {
    return pressurePa / (kGasConstant * temperatureK);
}

double AltitudeForPressure(double pressurePa, double settingPa) {
    if (!(pressurePa > 0.0) || !(settingPa > 0.0)) return 0.0;
    // Offset 0 on purpose: an altimeter is calibrated to the standard column, whatever the day's
    // temperature.
    const double tropopausePressure = PressurePa(kTropopause, settingPa, 0.0);
    const double tTropopause = TemperatureK(kTropopause, 0.0);
    if (pressurePa >= tropopausePressure)
        return kSeaLevelTemperature / kLapseRate * (1.0 - std::pow(pressurePa / settingPa, 1.0 / kExponent));
    return kTropopause - std::log(pressurePa / tropopausePressure) * kGasConstant * tTropopause / kGravity;
}

// Finds the impact pressure at the actual Mach number, then the sea-level speed that would produce
// it. At 22632 Pa and 216.65 K, 236 m/s is Mach 0.8 and comes out near 136 m/s; in standard
// sea-level air the speed is unchanged.
double CalibratedAirspeed(double trueAirspeed, double pressurePa, double temperatureK) {
    if (!(trueAirspeed > 0.0) || !(temperatureK > 0.0)) return 0.0;
    const double impact =
        pressurePa * ImpactRatio(trueAirspeed / std::sqrt(kSoundSpeedFactor * temperatureK));
    return MachForImpactRatio(impact / kStandardPressure) * std::sqrt(kSeaLevelSoundSpeed2);
}

double TrueAirspeedForCalibrated(double calibrated, double pressurePa, double temperatureK) {
    // Pressure is checked here because it is a divisor below.
    if (!(calibrated > 0.0) || !(pressurePa > 0.0) || !(temperatureK > 0.0)) return 0.0;
    const double impact = kStandardPressure * ImpactRatio(calibrated / std::sqrt(kSeaLevelSoundSpeed2));
    return MachForImpactRatio(impact / pressurePa) * std::sqrt(kSoundSpeedFactor * temperatureK);
}

Vec3 AirMassInBody(const WorldEnvironment& env, const Attitude& attitude) {
    // The air moves toward the opposite of where the wind comes from (world x east, y up, z north).
    const Vec3 world{-env.windSpeedMps * std::sin(env.windFromRad), 0.0,
                     -env.windSpeedMps * std::cos(env.windFromRad)};
    return WorldToBody(world, attitude);
}

}  // namespace atmosphere

void UpdateAtmosphere(SimVars& vars, const WorldVars& ids, const WorldEnvironment& env) {
    using namespace atmosphere;
    const double h = vars.Get(ids.altitude);
    const double t = TemperatureK(h, env.temperatureOffsetK);
    const double p = PressurePa(h, env.seaLevelPressurePa, env.temperatureOffsetK);
    const double rho = DensityKgM3(p, t);
    vars.Set(ids.seaLevelPressure, 0, env.seaLevelPressurePa);
    vars.Set(ids.ambientTemperature, 0, t);
    vars.Set(ids.ambientPressure, 0, p);
    vars.Set(ids.ambientDensity, 0, rho);
    vars.Set(ids.pressureAltitude, 0, AltitudeForPressure(p, kStandardPressure));
    // Four altimeters, each with its own setting, taken as pascals.
    for (int i = 0; i < 4; ++i)
        vars.Set(ids.indicatedAltitude, i, AltitudeForPressure(p, vars.Get(ids.kohlsmanSetting, i)));

    vars.Set(ids.ambientWindVelocity, 0, env.windSpeedMps);
    vars.Set(ids.ambientWindDirection, 0, env.windFromRad);
    const Attitude att{vars.Get(ids.pitch), vars.Get(ids.bank), vars.Get(ids.heading)};
    const Vec3 air = AirMassInBody(env, att);
    // Body velocity minus air velocity, so a headwind adds to z and a parked aircraft still has
    // airspeed in wind.
    const Vec3 rel{vars.Get(ids.velocityBody[0]) - air.x, vars.Get(ids.velocityBody[1]) - air.y,
                   vars.Get(ids.velocityBody[2]) - air.z};
    vars.Set(ids.relativeWindBody[0], 0, rel.x);
    vars.Set(ids.relativeWindBody[1], 0, rel.y);
    vars.Set(ids.relativeWindBody[2], 0, rel.z);
    vars.Set(ids.aircraftWind[0], 0, -air.x);
    vars.Set(ids.aircraftWind[1], 0, -air.y);
    vars.Set(ids.aircraftWind[2], 0, -air.z);

    const double tas = std::sqrt(rel.x * rel.x + rel.y * rel.y + rel.z * rel.z);
    vars.Set(ids.airspeedTrue, 0, tas);
    vars.Set(ids.airspeedIndicated, 0, CalibratedAirspeed(tas, p, t));
    vars.Set(ids.airspeedMach, 0, tas / std::sqrt(kSoundSpeedFactor * t));
    vars.Set(ids.dynamicPressure, 0, 0.5 * rho * tas * tas);
    // Below this speed the angles would only follow rounding noise. Otherwise y = -5 and z = 50
    // give an alpha of atan2(5, 50), about 5.7 degrees.
    const bool moving = tas > 1e-6;
    // Alpha: the flow from below the nose is positive; beta: the flow from the right.
    vars.Set(ids.incidenceAlpha, 0, moving ? std::atan2(-rel.y, rel.z) : 0.0);
    vars.Set(ids.incidenceBeta, 0, moving ? std::atan2(rel.x, std::hypot(rel.y, rel.z)) : 0.0);
}

}  // namespace simhost
