// Bird strikes: birds are densest at 2000 ft above the ground and below and
// thin out to none at 10,000 ft; the encounter rate grows with the realism
// and the airspeed. Each whole second a strike may happen, once while the
// module is loaded: a bird of random size hits the airframe, which then
// takes a damage offset of its own and fails no more at random, or is
// swallowed by an engine.
#include <cmath>
#include <cstdint>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/failures/failure_parts.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "platform/crt.h"
#include "platform/text.h"

namespace {

constexpr double kBirdsPerCubicMetre = 2862.0 / (1852.0 * 1852.0 * 1852.0);

double SurfaceFactor(double surfaceType) {
    if (surfaceType == 11.0) return 1.5;
    if (surfaceType == 10.0) return 0.5;
    if (surfaceType == 21.0) return 0.25;
    return 1.0;
}

// Whole seconds between encounters, in 64 bits (a low rate gives billions),
// and at least one.
std::int64_t EncounterSeconds(double rate) {
    const std::int64_t n = text::SaturateInt64(std::floor(1.0 / rate));
    return n >= 1 ? n : 1;
}

void HitAirframe(double energyJ) {
    FailureEffects& fx = g_failureEffects;
    Reseed();
    const int q = crt::rand() % 6 + 1;
    const double d = InterpolateLinear(energyJ, 2500.0, 270000.0, 0.0, 1.0) * 0.00001;
    if (q <= 2) {
        fx.airframeDamageOffset1 = -d;
    } else if (q <= 4) {
        fx.airframeDamageOffset1 = d;
    } else {
        Reseed();
        const double offset = crt::rand() % 2 == 0 ? -d : d;
        fx.airframeDamageOffset1 = offset;
        fx.airframeDamageOffset2 = offset;
    }
    g_failureSchedule[kPrxAirframe].applied = 1.0;
}

void Ingest(double& iceDamage, double& engineDamage, double birdMassKg) {
    iceDamage = InterpolateLinear(birdMassKg, 0.0, 1.0, 1.0, 3.0);
    engineDamage = Clamp(engineDamage + iceDamage, 0.0, 3.0);
}

void Strike() {
    FailureEffects& fx = g_failureEffects;
    const double groundSpeed = g_airData.groundSpeedMps;
    const int size = crt::rand() % 10 + 1;
    const double massKg = 6.0 / std::pow(size, 1.999);
    const double energyJ = groundSpeed * groundSpeed * massKg * 0.5;
    const int p = crt::rand() % 8 + 1;
    if (p <= 4)
        HitAirframe(energyJ);
    else if (p <= 6)
        Ingest(fx.leftEngineIceDamage, fx.leftEngineDamage, massKg);
    else
        Ingest(fx.rightEngineIceDamage, fx.rightEngineDamage, massKg);
    fx.birdStrikeDone = 1.0;
}

}  // namespace

void RunBirdStrikes(const FailureFrameValues& f) {
    const FailureModelState& m = g_failureModel;
    const AirDataState& air = g_airData;
    const double surface = CallGetSimVarValue('A', "SURFACE TYPE", "enum");
    const double density = InterpolateQuadratic(-g_simState.heightAglFt, -10000.0, -2000.0, 0.0, 1.0) *
                           SurfaceFactor(surface) * kBirdsPerCubicMetre;
    const double rate = density * InterpolateLinear(f.realism, 0.0, 0.5, 0.0, 1.0) * 3.5 *
                        Clamp(air.trueAirspeedMps, 1.0, 10000.0);
    if (!(rate > 0.0)) return;
    const std::int64_t n = EncounterSeconds(rate);
    if (m.failuresEnabled == 1.0 && f.birdsOn == 1.0 && m.secondsElapsed > 0.0 && air.groundSpeedMps > 1.0 &&
        density > 0.0 && g_failureEffects.birdStrikeDone == 0.0 && DrawBelow(n) == n / 2)
        Strike();
}
