/*
 * Runs two engines frame by frame on state split between the simulator variables and EngineModel.
 * StartEngines must come first, since it fills in the values that AdvanceEngines compares against
 * to spot outside changes. Each frame StepEngine reads speed, temperature and combustion back from
 * the variables, moves them on by dt, and hands them to Publish, which converts units and writes
 * them out; the fuel burnt is then drawn from the published flow. EngineThrustN reads the
 * published thrust back, so it belongs after the step.
 */
#include "host/world/engines/engines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "host/world/atmosphere/atmosphere.h"
#include "host/world/engines/fuel.h"
#include "host/world/motion/motion.h"

namespace simhost {
namespace {

// The conversions of the units the engines are read in (as units.cpp does them, so the model sees
// what a reader sees): percent of a ratio, pounds per hour.
constexpr double kPercent = 0.01;
constexpr double kKgPerPound = 0.45359237;
// Pounds per hour to kg/s: an idle flow of 500 becomes about 0.063.
constexpr double kKgPerSecondPerPph = kKgPerPound / 3600.0;
constexpr double kZeroCelsius = 273.15;

double Finite(double v, double fallback) { return std::isfinite(v) ? v : fallback; }
// A NaN or infinite value counts as off.
bool Flag(double v) { return Finite(v, 0.0) != 0.0; }

// The piecewise-linear curve through the points, held at its ends.
template <std::size_t N>
double Through(double x, const double (&xs)[N], const double (&ys)[N]) {
    // The xs must ascend. There is no extrapolation: below the first point or above the last, the
    // end value holds.
    if (x <= xs[0]) return ys[0];
    for (std::size_t i = 1; i < N; ++i)
        if (x <= xs[i]) return ys[i - 1] + (x - xs[i - 1]) * (ys[i] - ys[i - 1]) / (xs[i] - xs[i - 1]);
    return ys[N - 1];
}

// Corrected flow in pounds per hour: N2 76 lies halfway between idle 52 and maximum 100, giving
// 1400, halfway between 500 and 2300. Below N2 10 it stays at 150.
double Schedule(const EngineRatings& s, double n2) {
    return Through(n2, {s.lightOffMinN2, s.idleN2, s.maxN2}, {s.lightOffFlow, s.idleFlow, s.maxFlow});
}

// The N2 at which the schedule gives the corrected flow.
double N2ForFlow(const EngineRatings& s, double flow) {
    // Swaps the axes of Schedule, so 1400 gives N2 76 again; this works only while the flows
    // ascend. A flow under 150, even zero, gives N2 10 and not 0.
    return Through(flow, {s.lightOffFlow, s.idleFlow, s.maxFlow}, {s.lightOffMinN2, s.idleN2, s.maxN2});
}

// Where the exhaust-gas temperature settles, kelvin.
double EgtTargetK(const EngineRatings& s, bool burning, double n2, const EngineAir& air) {
    if (!burning) return air.temperatureK;
    return Through(n2, {0.0, s.idleN2, s.maxN2}, {s.egtAtZero, s.idleEgt, s.maxEgt}) + kZeroCelsius +
           (air.temperatureK - atmosphere::kSeaLevelTemperature);
}

// The afterburner's share that the lever asks for: from nothing at the
// full-power lever to all of it at the lever's end, lit only at the maximum speed.
double AfterburnerRequest(const EngineRatings& s, bool burning, double n2, double throttle) {
    if (!burning) return 0.0;
    const double lever = std::clamp((throttle - s.fullPowerLever) / (1.0 - s.fullPowerLever), 0.0, 1.0);
    // The two shares multiply: lever 0.92 is halfway from 0.84 to 1, and N2 99.5 is halfway
    // through the last percent, so the request is 0.25.
    return lever * std::clamp(n2 - (s.maxN2 - 1.0), 0.0, 1.0);
}

// The thrust of an engine, pounds.
double ThrustLbf(const EngineRatings& s, bool burning, double n2, double afterburner, const EngineAir& air) {
    if (!burning) return 0.0;
    const double delta = air.pressurePa / atmosphere::kStandardPressure;
    // At standard pressure, N2 85 falls midway between shares 0.22 and 0.44, so the dry thrust is
    // 0.33 of 2116.7, about 699 pounds.
    return delta * (s.dryThrust * Through(n2, s.thrustN2, s.thrustShare) +
                    afterburner * (s.afterburnerThrust - s.dryThrust));
}

// One step toward the target: a first-order approach with time constant
// tau, but never slower than the least rate, and never past the target.
double Approach(double x, double target, double tau, double leastRate, double dt) {
    const double gap = target - x;
    // The least rate makes the approach finish, as a pure exponential would only creep closer.
    // With tau 1 and a gap of 0.5 it closes at 1 per second and arrives after half a second.
    const double rate = std::max(std::fabs(gap) / tau, leastRate);
    const double step = std::min(rate * dt, std::fabs(gap));
    return gap >= 0.0 ? x + step : x - step;
}

double NamedValue(const NamedVariables* named, const char* name) {
    // Without a variable table, or when the lookup gives a negative id, the value reads as 0, so
    // no cart motors the engine.
    if (named == nullptr) return 0.0;
    const std::int32_t id = named->Check(name);
    return id < 0 ? 0.0 : named->Get(id);
}

// On the ground, with a cart connected, the cockpit's starter indication of the engine.
bool CartMotoring(const NamedVariables* named, int engine, bool onGround) {
    if (!onGround || !(NamedValue(named, "GPUH") > 0.0 || NamedValue(named, "GPUP") > 0.0)) return false;
    return NamedValue(named, engine == 1 ? "STARTER1" : "STARTER2") > 0.0;
}

// Working values in percent, pounds per hour, kelvin and pounds; Publish does the conversion.
struct EngineValues {
    bool burning = false, starter = false;
    double n2 = 0.0, correctedFlow = 0.0, egtK = 0.0, thrustLbf = 0.0;
};

void Publish(EngineModel& m, int e, SimVars& vars, const EngineAir& air, const EngineValues& v) {
    const double rootTheta = std::sqrt(air.temperatureK / atmosphere::kSeaLevelTemperature);
    const double delta = air.pressurePa / atmosphere::kStandardPressure;
    vars.Set(m.combustion, e, v.burning ? 1.0 : 0.0);
    vars.Set(m.correctedN2, e, v.n2 * kPercent);
    vars.Set(m.correctedN1, e, v.n2 * kPercent);
    vars.Set(m.n2, e, v.n2 * kPercent * rootTheta);
    vars.Set(m.n1, e, v.n2 * kPercent * rootTheta);
    vars.Set(m.correctedFlow, e, v.correctedFlow * kKgPerSecondPerPph);
    vars.Set(m.fuelFlow, e, v.correctedFlow * delta * rootTheta * kKgPerSecondPerPph);
    vars.Set(m.egt, e, v.egtK);
    vars.Set(m.starter, e, v.starter ? 1.0 : 0.0);
    vars.Set(m.thrust, e, v.thrustLbf * kKgPerPound);
    EngineUnit& u = m.unit[e - 1];
    // Taken after the writes above, so the next frame sees as outside changes only what happened
    // since this point.
    u.starterPublished = vars.Get(m.starter, e);
    u.flowWrites = vars.WriteCount(m.correctedFlow, e);
}

void StepEngine(EngineModel& m, int e, SimVars& vars, const WorldVars& ids, const NamedVariables* named,
                const EngineAir& air, double dt) {
    const EngineRatings& s = m.ratings;
    EngineUnit& u = m.unit[e - 1];
    EngineValues v;
    v.n2 = std::clamp(Finite(vars.Get(m.correctedN2, e) / kPercent, 0.0), 0.0, s.maxN2);
    v.burning = Flag(vars.Get(m.combustion, e));
    v.egtK = Finite(vars.Get(m.egt, e), air.temperatureK);
    const double throttle = std::clamp(Finite(vars.Get(m.throttle, e), 0.0), 0.0, 1.0);
    const bool mixtureOpen = vars.Get(m.mixture, e) > 0.0;
    const bool fuel = Flag(vars.Get(m.fuelSelector, e)) && FeedGallons(vars, ids, e) > 0.0;
    const bool onGround = Flag(vars.Get(ids.simOnGround));

    // A starter variable that differs from what this model set was switched by a key event or a write.
    const double starterVar = vars.Get(m.starter, e);
    // A starter shown as on only because of the cart equals the published value, so it does not
    // latch the switch, and the indication ends with the cart.
    if (starterVar != u.starterPublished) u.starterSwitch = Flag(starterVar) ? 1.0 : 0.0;
    // Must be evaluated before Publish, which brings the stored write count up to date.
    const bool flowWritten =
        vars.WriteCount(m.correctedFlow, e) != u.flowWrites || vars.Pinned(m.correctedFlow, e);
    const double writtenFlow = std::max(Finite(vars.Get(m.correctedFlow, e) / kKgPerSecondPerPph, 0.0), 0.0);

    if (dt > 0.0) {
        // The else keeps an engine that goes out here from relighting in the same frame.
        if (v.burning && (!mixtureOpen || !fuel))
            v.burning = false;
        else if (!v.burning && mixtureOpen && fuel && v.n2 >= s.lightOffMinN2 && v.n2 <= s.lightOffMaxN2)
            v.burning = true;
        if (v.burning && v.n2 >= s.starterCutOutN2) u.starterSwitch = 0.0;
        const bool motoring = u.starterSwitch != 0.0 || CartMotoring(named, e, onGround);

        double target = 0.0, tau = s.runDownTau;
        if (v.burning) {
            // Half of the full-power lever, 0.42, gives 52 + 48 * 0.5 = 76.
            target = s.idleN2 + (s.maxN2 - s.idleN2) * std::min(throttle / s.fullPowerLever, 1.0);
            // The written flow can only lower the target: 1400 caps it at 76 even at full
            // throttle, and a flow below 500 pulls the engine under idle.
            if (flowWritten) target = std::min(target, N2ForFlow(s, writtenFlow));
            // The time constant follows the present speed, not the target: at N2 36, midway from
            // 20 to 52, it is 2.75 s.
            tau = target >= v.n2 ? Through(v.n2, {s.spoolUpLowN2, s.idleN2, s.maxN2}, s.spoolUpTau) : s.spoolDownTau;
        } else if (motoring) {
            // The starter cannot hold back a faster engine: above its speed the engine runs down to it.
            target = s.starterN2;
            if (v.n2 < s.starterN2) tau = s.starterTau;
        }
        v.n2 = Approach(v.n2, target, tau, s.leastRate, dt);

        // The exponential factor stays below 1 for a long dt, so the temperature cannot overshoot.
        v.egtK += (EgtTargetK(s, v.burning, v.n2, air) - v.egtK) * (1.0 - std::exp(-dt / s.egtTau));
        const double request = AfterburnerRequest(s, v.burning, v.n2, throttle);
        u.afterburner =
            v.burning ? u.afterburner + (request - u.afterburner) * (1.0 - std::exp(-dt / s.afterburnerTau))
                      : 0.0;
    }
    v.thrustLbf = ThrustLbf(s, v.burning, v.n2, u.afterburner, air);
    v.starter = u.starterSwitch != 0.0 || CartMotoring(named, e, onGround);
    // A written flow is published unchanged, and that write is then counted as seen; unless it is
    // pinned or written again, the next frame returns to the schedule.
    v.correctedFlow = v.burning ? (flowWritten ? writtenFlow : Schedule(s, v.n2)) : 0.0;
    Publish(m, e, vars, air, v);
    // Pounds burnt, from the flow as it reads after Publish: 500 per hour over 0.02 s is about
    // 0.0028.
    if (dt > 0.0) DrawFuel(vars, ids, e, vars.Get(m.fuelFlow, e) / kKgPerSecondPerPph * dt / 3600.0);
}

}  // namespace

EngineModel::EngineModel(const SimVars& vars)
    : throttle(vars.Require("GENERAL ENG THROTTLE LEVER POSITION")),
      mixture(vars.Require("GENERAL ENG MIXTURE LEVER POSITION")),
      combustion(vars.Require("GENERAL ENG COMBUSTION")),
      starter(vars.Require("GENERAL ENG STARTER ACTIVE")),
      n1(vars.Require("TURB ENG N1")),
      n2(vars.Require("TURB ENG N2")),
      correctedN1(vars.Require("TURB ENG CORRECTED N1")),
      correctedN2(vars.Require("TURB ENG CORRECTED N2")),
      correctedFlow(vars.Require("TURB ENG CORRECTED FF")),
      fuelFlow(vars.Require("TURB ENG FUEL FLOW PPH")),
      egt(vars.Require("GENERAL ENG EXHAUST GAS TEMPERATURE")),
      fuelSelector(vars.Require("FUEL TANK SELECTOR")),
      thrust(vars.Require("TURB ENG JET THRUST")) {}

// Combustion must already be set, as it decides between idle and stopped. The unit is reset, so
// the starter switch and afterburner begin at zero.
void StartEngines(EngineModel& m, SimVars& vars, const EngineAir& air) {
    const EngineRatings& s = m.ratings;
    for (int e = 1; e <= kModelledEngines; ++e) {
        m.unit[e - 1] = EngineUnit{};
        EngineValues v;
        v.burning = Flag(vars.Get(m.combustion, e));
        v.n2 = v.burning ? s.idleN2 : 0.0;
        v.correctedFlow = v.burning ? s.idleFlow : 0.0;
        v.egtK = EgtTargetK(s, v.burning, v.n2, air);
        v.thrustLbf = ThrustLbf(s, v.burning, v.n2, 0.0, air);
        Publish(m, e, vars, air, v);
    }
}

void AdvanceEngines(EngineModel& m, SimVars& vars, const WorldVars& ids, const NamedVariables* named,
                    const EngineAir& air, double dt) {
    // A negative or non-finite dt becomes a frame that only publishes, leaving speeds and tanks
    // alone.
    if (!std::isfinite(dt) || dt < 0.0) dt = 0.0;
    for (int e = 1; e <= kModelledEngines; ++e) StepEngine(m, e, vars, ids, named, air, dt);
}

double EngineThrustN(const EngineModel& m, const SimVars& vars) {
    double total = 0.0;
    for (int e = 1; e <= kModelledEngines; ++e) total += Finite(vars.Get(m.thrust, e), 0.0);
    // The thrust variable holds kilograms of force, hence the factor of gravity: 2116.7 pounds are
    // stored as about 960.1.
    return total * kGravity;
}

}  // namespace simhost
