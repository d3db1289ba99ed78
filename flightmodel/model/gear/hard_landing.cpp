// Hard and belly landings, with the gear effects on. A touchdown at more
// than 9 m/s of sink with a leg collapsed, or a main leg below 0.6 on the
// ground while sinking faster than 8 m/s or pitching up faster than 2 deg/s,
// is an impact: it may damage each engine's bearings (and set it on fire or
// fail its nozzle), break both hydraulic systems, jam the speed brake and
// the lowered flaps when a main leg is folded, and start a fuel fire. Sliding on the belly
// with both main legs folded may start a fire once per second, likelier at
// speed with fuel aboard and the engines burning. The fire flags go to the
// visual model every frame, the gear effects on or not.
#include <cstdint>
#include <initializer_list>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/fuel/fuel_records.h"
#include "flightmodel/model/gear/gear_parts.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "interface/prx_data_block.h"
#include "platform/crt.h"

namespace {

bool OnGround() { return g_simState.onGround == 1.0; }

void EngineImpact(int i, double impactChance, double sink) {
    LandingGearState& g = g_landingGear;
    EngineState& e = g_engines[i];
    const double draw = i == 0 ? g.leftEngineImpactDraw : g.rightEngineImpactDraw;
    if (!(impactChance >= draw) || !OnGround()) return;
    double& extra = i == 0 ? g.leftEngineImpactExtra : g.rightEngineImpactExtra;
    extra = crt::rand() % 10;
    e.bearingDamage = Clamp(InterpolateLinear(sink, 10.0, 15.0, 10.0, 75.0) + extra, e.bearingDamage, 90.0);
    if (NewSecond() && e.bearingDamage / 10.0 + extra > 8.0) e.engineFire = 1.0;
    if (e.bearingDamage > 30.0)
        (i == 0 ? g_failureEffects.leftNozzleFailed : g_failureEffects.rightNozzleFailed) = 1.0;
    e.engineDamaged = 1.0;
}

void Impact(double sink) {
    LandingGearState& g = g_landingGear;
    FailureEffects& fx = g_failureEffects;
    const double engineChance = InterpolateLinear(sink, 10.0, 15.0, 10.0, 90.0);
    g.leftEngineImpactDraw = crt::rand() % 100 + 1;
    g.rightEngineImpactDraw = crt::rand() % 100 + 1;
    EngineImpact(0, engineChance, sink);
    EngineImpact(1, engineChance, sink);

    const double hydraulicChance = InterpolateLinear(sink, 10.0, 20.0, 5.0, 60.0);
    g.hydraulicImpactDraw = crt::rand() % 100 + 1;
    if (hydraulicChance >= g.hydraulicImpactDraw && OnGround()) {
        g_failureSchedule[kPrxHyd].level = 2.0;
        fx.utilityHydFailed = fx.flightControlHydFailed = 1.0;
        g.gearHydraulicDamage = 1.0;
    }

    if (OnGround() && (g.leftPosition < 0.2 || g.rightPosition < 0.2)) {
        fx.speedBrakeJammed = 1.0;
        const FlightControlOutputs& fc = g_flightControls;
        if (fc.flapPositionDeg > 15.0) {
            fx.leftFlapJamPosition = fc.leftFlapDeg;
            fx.rightFlapJamPosition = fc.rightFlapDeg;
            fx.leftFlapJammed = fx.rightFlapJammed = 1.0;
        }
    }

    // The fuel fire's draw is the same for every impact within one calendar second.
    const double fireChance = InterpolateLinear(g_fuel.totalPounds, 400.0, 3900.0, 0.1, 1.0) *
                              InterpolateLinear(g_bodyState.w, 0.0, 30.0, 0.0, 90.0) *
                              InterpolateLinear(g_airData.groundSpeedMps, 5.0, 15.0, 0.0, 1.0);
    crt::srand(static_cast<std::uint32_t>(crt::time()));
    const double draw = crt::rand() % 100 + 1;
    if (OnGround() && g.gearFire == 0.0 && fireChance >= draw) g.gearFire = 1.0;
}

// The share of the chance a surface leaves: grass kinds 0.75; water, snow and ice 0.1.
double SurfaceShare(double surfaceType) {
    for (double grass : {1.0, 3.0, 5.0, 6.0})
        if (surfaceType == grass) return 0.75;
    for (double wet : {2.0, 8.0, 9.0})
        if (surfaceType == wet) return 0.1;
    return 1.0;
}

void BellyLanding(double surfaceType) {
    LandingGearState& g = g_landingGear;
    if (!(g.leftPosition < 0.2 && g.rightPosition < 0.2 && g.gearFire == 0.0 && NewSecond())) return;
    const double burning = g_engines[0].combustion + g_engines[1].combustion;
    const double chance = InterpolateLinear(g_airData.groundSpeedMps, 5.0, 60.0, 25.0 * burning, 900.0) *
                          InterpolateLinear(g_fuel.totalPounds, 300.0, 3900.0, 0.0, 1.0) *
                          (1.0 - 0.5 * Clamp(g_simState.surfaceCondition, 0.0, 1.0)) * 0.2 *
                          SurfaceShare(surfaceType);
    const double draw = crt::rand() % 1000 + 1;
    CallSetLVarValue("p_dam_fuel", "enum", chance);
    CallSetLVarValue("rand_fuel", "enum", draw);
    CallSetLVarValue("left_lg_fsx", "enum", g.leftPosition);
    CallSetLVarValue("right_lg_fsx", "enum", g.rightPosition);
    if (chance >= draw) g.gearFire = 1.0;
}

void WriteFireFlags() {
    const double fire = g_landingGear.gearFire;
    const bool enginesOut = g_engines[0].combustion == 0.0 && g_engines[1].combustion == 0.0;
    CallSetLVarValue("FIRE", "bool", fire);
    CallSetLVarValue("FIRE1", "bool", fire == 1.0 && enginesOut ? fire : 0.0);
}

}  // namespace

void RunHardLanding(const GearFrame& f) {
    LandingGearState& g = g_landingGear;
    if (g_failureOptions.gearEffectsOn == 1.0) {
        const double touchdown = g_simState.onGround - g.previousOnGround;
        g.previousOnGround = g_simState.onGround;
        const double sink = g_airData.verticalRelWindMps;
        const bool foldedMain = g.leftPosition < 0.6 || g.rightPosition < 0.6;
        if ((touchdown > 0.0 && sink > 9.0 && AnyGearLegCollapsed()) ||
            (OnGround() && foldedMain && (sink > 8.0 || g_dynamics.pitchRateDeg > 2.0)))
            Impact(sink);
        if (OnGround()) BellyLanding(f.surfaceType);
    }
    WriteFireFlags();
}
