// Icing: with the icing option on, ice grows on the engines' intakes, the
// airframe and the pitot tube while the simulator reports structural ice
// (twice as fast in cloud, faster at speed) and melts when the total air
// temperature is above 0 C; engine anti-ice and pitot heat remove it. Heavy
// engine ice may break off under load and damage the engine: every whole
// second a fresh draw decides.
#include <cmath>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_parts.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/model/helpers/units.h"
#include "platform/crt.h"

namespace {

constexpr double kIceLimit = 100.0;
constexpr double kRiskFromIce = 20.0;  // percent of engine ice

double IngestionRisk(double ice, double loadFactor) {
    if (!(ice > kRiskFromIce)) return 0.0;
    return InterpolateLinear(loadFactor, 1.0, 6.0, 1.0, 2.0) *
           InterpolateLinear(ice, kRiskFromIce, 100.0, 6.0, 50.0);
}

// Ice that breaks off into an engine damages it one step more (two at most
// from ice) and starts its damage progress.
void DamageByIce(double risk, double& iceDamage, double& engineDamage, EngineState& engine) {
    const int x = crt::rand() % 600 + 1;
    if (!(risk >= x)) return;
    iceDamage = Clamp(iceDamage + 1.0, 0.0, 2.0);
    engineDamage = Clamp(iceDamage + engineDamage, 0.0, 3.0);
    engine.engineDamaged = 1.0;
}

}  // namespace

void RunIcing() {
    FailureModelState& m = g_failureModel;
    FailureEffects& fx = g_failureEffects;
    const AirDataState& air = g_airData;
    const double dt = g_simState.dt;
    const double structuralIce = CallGetSimVarValue('A', "STRUCTURAL ICE PCT", "Percent");
    const double c = CallGetSimVarValue('A', "AMBIENT IN CLOUD", "bool") == 1.0 ? 1.0 : 0.0;
    const double totalTempC = (1.0 + 0.2 * air.mach * air.mach) * air.ambientTempK - 273.15;
    const bool icingOn = g_failureOptions.icingOn == 1.0;

    const bool iced =
        m.leftEngineIce > 0.0 || m.rightEngineIce > 0.0 || m.airframeIce > 0.0 || fx.pitotIcePercent > 0.0;
    if (g_simState.simOn == 1.0 && icingOn && (structuralIce > 0.1 || iced)) {
        const double growth =
            InterpolateLinear(air.keasKt, 0.0, 500.0, 0.16 * (c + 1.0), 0.33 * (c + 1.0)) * dt;
        const double melting = InterpolateLinear(totalTempC, 0.0, 300.0, 0.0, 3.0) * dt;
        const double net = growth - melting;
        m.leftEngineIce = Clamp(m.leftEngineIce + net - g_engines[0].antiIce * 2.0 * dt, 0.0, kIceLimit);
        m.rightEngineIce = Clamp(m.rightEngineIce + net - g_engines[1].antiIce * 2.0 * dt, 0.0, kIceLimit);
        m.airframeIce = Clamp(m.airframeIce + net, 0.0, kIceLimit);
        fx.pitotIcePercent = Clamp(fx.pitotIcePercent + net - air.pitotHeatPower * dt, 0.0, kIceLimit);
    } else {
        m.leftEngineIce = 0.0;
        m.rightEngineIce = 0.0;
        m.airframeIce = 0.0;
        fx.pitotIcePercent = 0.0;
    }

    const double ay = g_dynamics.aySubstep / kGravity;
    const double az = g_dynamics.azSubstep / kGravity;
    const double loadFactor = std::sqrt(ay * ay + az * az);
    m.leftIngestionRisk = IngestionRisk(m.leftEngineIce, loadFactor);
    m.rightIngestionRisk = IngestionRisk(m.rightEngineIce, loadFactor);

    if (!icingOn) return;
    // Only a draw of this frame decides.
    const bool drawing = m.failuresEnabled == 1.0 && m.secondsElapsed > 0.0;
    if (drawing && m.leftIngestionRisk > 0.0)
        DamageByIce(m.leftIngestionRisk, fx.leftEngineIceDamage, fx.leftEngineDamage, g_engines[0]);
    if (drawing && m.rightIngestionRisk > 0.0)
        DamageByIce(m.rightIngestionRisk, fx.rightEngineIceDamage, fx.rightEngineDamage, g_engines[1]);
}
