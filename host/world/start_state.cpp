/*
 * Turns a start position and weather into simulation variables and a world environment. Both
 * inputs are checked in full before the first write, so a refused start leaves the variables and
 * the environment as they were. After that the order matters: the environment comes first, because
 * the altimeter settings and the airborne velocity are computed from it, and the attitude is
 * stored before the wind is resolved into body axes, because that step reads the attitude back.
 */
#include "host/world/start_state.h"

#include <cmath>

#include "host/world/atmosphere/atmosphere.h"
#include "host/world/vars/ascii.h"

namespace simhost {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;
constexpr double kFoot = 0.3048;
// One knot is 1852 m in 3600 s, about 0.5144 m/s.
constexpr double kKnot = 1852.0 / 3600.0;

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

// The codes have gaps (asphalt is 4, snow 8), so they are looked up by name and not by position in
// the table. Case does not matter: "Grass" gives 1.
int SurfaceTypeCode(const std::string& name) {
    static const std::pair<const char*, int> kCodes[] = {
        {"concrete", 0}, {"grass", 1}, {"water", 2}, {"asphalt", 4}, {"snow", 8}, {"ice", 9}, {"dirt", 12}};
    for (const auto& [n, code] : kCodes)
        if (EqualsNoCase(n, name)) return code;
    return -1;
}

int SurfaceConditionCode(const std::string& name) {
    static const std::pair<const char*, int> kCodes[] = {{"dry", 0}, {"wet", 1}, {"icy", 2}, {"snow", 3}};
    for (const auto& [n, code] : kCodes)
        if (EqualsNoCase(n, name)) return code;
    return -1;
}

bool ApplyStartState(const StartState& start, const Environment& environment, SimVars& vars,
                     WorldEnvironment* env, std::string* error) {
    const int surface = SurfaceTypeCode(environment.surface);
    const int condition = SurfaceConditionCode(environment.surfaceCondition);
    // The comma expression stores the message and then returns false, so error must point to a
    // string.
    if (surface < 0) return *error = "unknown surface \"" + environment.surface + "\"", false;
    if (condition < 0)
        return *error = "unknown surface condition \"" + environment.surfaceCondition + "\"", false;
    // Finiteness is tested explicitly because a NaN compares false with both limits and would
    // otherwise pass. Heading, pitch and bank have no range of their own. The airspeed is checked
    // even for a start on the ground, where it is not used.
    if (!Finite(start.latitudeDeg) || std::fabs(start.latitudeDeg) > 89.9 || !Finite(start.longitudeDeg) ||
        std::fabs(start.longitudeDeg) > 180.0 || !Finite(start.altitudeFt) || !Finite(start.headingDeg) ||
        !Finite(start.pitchDeg) || !Finite(start.bankDeg) || !Finite(start.airspeedKt) ||
        start.airspeedKt < 0.0)
        return *error = "start position, attitude or airspeed out of range", false;
    // The pressure range is written as a negated "inside" test, which refuses a NaN without a
    // separate check.
    if (!Finite(environment.temperatureOffsetK) || !Finite(environment.windDirectionDeg) ||
        !Finite(environment.windSpeedKt) || environment.windSpeedKt < 0.0 ||
        !(environment.seaLevelPressureHpa >= 800.0 && environment.seaLevelPressureHpa <= 1100.0))
        return *error = "environment out of range", false;

    env->temperatureOffsetK = environment.temperatureOffsetK;
    env->seaLevelPressurePa = environment.seaLevelPressureHpa * 100.0;
    env->windFromRad = environment.windDirectionDeg * kDeg;
    env->windSpeedMps = environment.windSpeedKt * kKnot;

    vars.Set("PLANE LATITUDE", 0, start.latitudeDeg * kDeg);
    vars.Set("PLANE LONGITUDE", 0, start.longitudeDeg * kDeg);
    vars.Set("PLANE ALTITUDE", 0, start.altitudeFt * kFoot);
    // fmod keeps the sign of its argument, hence the second pass: -90 becomes 270, while 450
    // becomes 90, then 450, then 90 again. The stored heading is thus from 0 up to, but not
    // including, a full turn.
    vars.Set("PLANE HEADING DEGREES TRUE", 0,
             std::fmod(std::fmod(start.headingDeg, 360.0) + 360.0, 360.0) * kDeg);
    // The simulator's signs: pitch positive nose down, bank positive left wing down.
    vars.Set("PLANE PITCH DEGREES", 0, -start.pitchDeg * kDeg);
    vars.Set("PLANE BANK DEGREES", 0, -start.bankDeg * kDeg);
    vars.Set("SIM ON GROUND", 0, start.onGround ? 1.0 : 0.0);
    vars.Set("SURFACE TYPE", 0, surface);
    vars.Set("SURFACE CONDITION", 0, condition);
    // Stored in pascals in spite of the name, like the environment's pressure: 1013.25 hPa is set
    // as 101325.
    for (int i = 0; i < 4; ++i) vars.Set("KOHLSMAN SETTING MB", i, env->seaLevelPressurePa);

    // Airborne: flying along the nose at the indicated airspeed through the moving air, gear up.
    if (!start.onGround) {
        const double h = start.altitudeFt * kFoot;
        // The start airspeed is taken as calibrated, so the true airspeed depends on the pressure
        // and temperature at the start altitude, including the weather's offsets.
        const double tas = atmosphere::TrueAirspeedForCalibrated(
            start.airspeedKt * kKnot,
            atmosphere::PressurePa(h, env->seaLevelPressurePa, env->temperatureOffsetK),
            atmosphere::TemperatureK(h, env->temperatureOffsetK));
        // The angles are read back from the variables and not taken from the start, so that they
        // are in radians, carry the simulator's signs and use the wrapped heading.
        const Vec3 air =
            atmosphere::AirMassInBody(*env, {vars.Get("PLANE PITCH DEGREES"), vars.Get("PLANE BANK DEGREES"),
                                             vars.Get("PLANE HEADING DEGREES TRUE")});
        // The velocity is the air's own motion plus the true airspeed along z alone. Relative to
        // the air the aircraft therefore moves straight along its nose, with no sideslip or angle
        // of attack at the first step.
        vars.Set("VELOCITY BODY X", 0, air.x);
        vars.Set("VELOCITY BODY Y", 0, air.y);
        vars.Set("VELOCITY BODY Z", 0, air.z + tas);
    }
    const double gear = start.onGround ? 1.0 : 0.0;
    vars.Set("GEAR HANDLE POSITION", 0, gear);
    for (const char* leg : {"GEAR CENTER POSITION", "GEAR LEFT POSITION", "GEAR RIGHT POSITION"})
        vars.Set(leg, 0, gear);
    for (int i = 0; i < 3; ++i) vars.Set("GEAR ANIMATION POSITION", i, start.onGround ? 1.5 : 0.0);

    // Independent of onGround: an airborne start can be cold and dark, and one on the ground can
    // have its engines running.
    const double on = start.readyToFly ? 1.0 : 0.0;
    vars.Set("ELECTRICAL MASTER BATTERY", 0, on);
    vars.Set("AVIONICS MASTER SWITCH", 0, on);
    vars.Set("FUEL TANK SELECTOR", 1, on);
    vars.Set("FUEL TANK SELECTOR", 2, on);
    // The engine model sets their speeds, flows and temperatures from the combustion (engines.h).
    for (int e = 1; e <= 2; ++e) {
        vars.Set("GENERAL ENG COMBUSTION", e, on);
        vars.Set("GENERAL ENG FUEL VALVE", e, on);
        vars.Set("GENERAL ENG MASTER ALTERNATOR", e, on);
        vars.Set("GENERAL ENG GENERATOR ACTIVE", e, on);
        vars.Set("GENERAL ENG MIXTURE LEVER POSITION", e, on);
    }
    return true;
}

}  // namespace simhost
