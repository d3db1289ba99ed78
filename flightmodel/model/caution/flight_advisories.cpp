// The remaining texts, in their order, each followed by its re-arm test:
// the risk of a bird strike low and fast, a sink rate near the ground that
// the gear or the airframe will not take, icing without the de-icing on,
// the aircraft's weight and balance (10 s after the texts come on, and
// again whenever the weight grows by more than 100 kg in a frame), and a
// canopy open at taxi speed (every 6 s while it stays so).
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/caution/advisory_parts.h"
#include "flightmodel/model/caution/caution_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/sound/sound_records.h"

namespace {

constexpr double k300KtMps = 154.33333333333334;
constexpr double k50KtMps = 25.722222222222225;
constexpr double kKgPerPound = 0.4536;
constexpr int kConfiguration = 48, kCanopy = 49;

void BirdStrikeRisk() {
    const SimState& s = g_simState;
    const AirDataState& air = g_airData;
    const double birds = CallGetSimVarValue('L', "BIRDS", "bool");
    if (AdvisoryOnce(45,
                     birds > 0.0 && g_advisories.airborneTime > 59.0 && air.trueAirspeedMps > k300KtMps &&
                         s.heightAglFt < 3000.0 && air.planeAltitudeFt < 5000.0,
                     "High risk of birdstrike...increase altitude", 10))
        TakeSharedAdvisoryTime();
    RearmAdvisory(45, SecondsSinceSharedAdvisory() > 60.0 && air.planeAltitudeFt > 15000.0);
}

// With the gear down and locked, in the air: the energy of the sink per
// unit mass times the weight, against the gear's and the airframe's limit.
void SinkRate() {
    const SimState& s = g_simState;
    const AirDataState& air = g_airData;
    const LandingGearState& g = g_landingGear;
    const double sink = air.verticalRelWindMps;
    const bool gearDown = g.nosePosition == 1.0 || g.leftPosition == 1.0 || g.rightPosition == 1.0;
    if (AdvisoryOnce(46,
                     g_failureOptions.gearEffectsOn > 0.0 && gearDown && s.onGround == 0.0 && sink > 0.0 &&
                         sink * sink * s.totalWeightKg > 48600.0 && s.heightAglFt < 125.0 &&
                         air.keasKt < 195.0,
                     "Excessive sink rate...landing gear/airframe structural limits will be exceeded!", 4))
        TakeSharedAdvisoryTime();
    RearmAdvisory(46, SecondsSinceSharedAdvisory() > 5.0);
}

void Icing() {
    const FailureModelState& m = g_failureModel;
    const bool ice =
        g_failureEffects.pitotIcePercent > 0.0 || m.leftEngineIce > 0.0 || m.rightEngineIce > 0.0;
    const bool deIcingOff = g_airData.pitotHeatPower == 0.0 || g_engines[0].antiIce == 0.0;
    if (AdvisoryOnce(47, ice && deIcingOff,
                     "Icing conditions...turn Pitot Heat ON...turn Engines Anti-Ice ON", 10))
        TakeSharedAdvisoryTime();
    RearmAdvisory(47, SecondsSinceSharedAdvisory() > 120.0);
}

void Configuration() {
    AdvisoryState& a = g_advisories;
    const SimState& s = g_simState;
    const double weightChange = s.totalWeightKg - a.previousWeightKg;
    a.previousWeightKg = s.totalWeightKg;
    a.configTime = Clamp(a.configTime + s.dt, 0.0, 20.0);
    if (!(a.configTime > 10.0 && (a.latches[kConfiguration] == 0.0 || weightChange > 100.0))) return;
    FormatAdvisory("Aircraft Configuration: GW=%1.0f lb / CG=%1.1f %%MAC\n", s.totalWeightKg / kKgPerPound,
                   g_massProperties.cgFraction * 100.0);
    ShowAdvisory(a.text, 7);
    a.latches[kConfiguration] = 1.0;
}

void Canopy() {
    AdvisoryState& a = g_advisories;
    const SoundState& sound = g_soundState;
    const double dt = g_simState.dt;
    const bool open = sound.canopyOpenFront > 20.0 || sound.canopyOpenRear > 20.0;
    if (AdvisoryOnce(
            kCanopy,
            g_failureOptions.realisticSystemsOn == 1.0 && open && g_airData.groundSpeedMps > k50KtMps,
            "Canopy airspeed limitation exceeded...reduce taxi speed", 4)) {
        a.canopyRearmTime = dt;
        return;
    }
    if (a.latches[kCanopy] != 1.0) return;
    a.canopyRearmTime += dt;
    RearmAdvisory(kCanopy, a.canopyRearmTime > 6.0);
}

}  // namespace

void SendFlightAdvisories() {
    BirdStrikeRisk();
    SinkRate();
    Icing();
    Configuration();
    Canopy();
}
