// The simulator's own engines of the stand-in aircraft: two turbojets,
// engine 1 the left one and engine 2 the right one, that the add-on drives
// through their levers and reads back. Per engine and frame:
// - starter: on while GENERAL ENG STARTER ACTIVE is set (the starter key
//   events or a write set it), and on the ground while a ground cart is
//   connected (L:GPUH or L:GPUP) and the cockpit's starter indication
//   L:STARTERn is on (the cart's air turns that engine); it motors the
//   engine up to the starter speed and lets go by itself once the engine
//   runs on its own above the cut-out speed;
// - light-off and shutdown: a stopped engine lights when its mixture lever
//   is open, its corrected N2 lies in the light-off window and its side has
//   fuel (FUEL TANK SELECTOR:n not 0, fuel in its tanks); it stops when the
//   mixture closes or the fuel runs out. GENERAL ENG FUEL VALVE plays no part;
// - spool: the corrected N2 (TURB ENG CORRECTED N2, read as the state each
//   frame, so a written value is where it goes on from) runs toward its
//   target: burning, idle at throttle 0 rising linearly to the maximum at
//   the full-power lever position and staying there beyond it; stopped, the
//   starter speed while the starter turns, else 0. It arrives exactly;
// - fuel flow: TURB ENG CORRECTED FF follows the burning engine's schedule
//   over N2; a corrected flow that a client writes (or a test pins) holds
//   for the next frame instead and also caps the spool target at the N2 of
//   that flow, so an engine starved of fuel rolls back. TURB ENG FUEL FLOW
//   PPH is the corrected flow times delta sqrt(theta) of the ambient air,
//   and that flow is burnt from the engine's tanks at 6.7 lb/gal;
// - exhaust-gas temperature: lags toward its schedule over N2 (shifted by
//   the ambient temperature's deviation from 15 C) while burning, toward the
//   ambient temperature otherwise;
// - TURB ENG N2 is the corrected N2 times sqrt(theta); N1 equals N2 (one
//   spool).
// - thrust: the dry thrust follows N2 over a turbojet's steep curve (a
//   small fraction at idle, most of it in the last 10 %), and beyond the
//   full-power lever the afterburner adds up to the full-afterburner thrust
//   once the engine runs at its maximum speed (lit and cut with a short lag);
//   both scale with the ambient pressure ratio. TURB ENG JET THRUST (pounds)
//   reports it, 0 for an engine that does not burn.
// Thrust is both a force and a report, or neither: the add-on computes every
// engine's thrust itself, its equations in the air never read the
// simulator's, and on the ground they subtract TURB ENG JET THRUST from the
// accelerations the host samples and add their own. The host therefore
// applies the reported thrust (its value as read, so a pinned value is the
// force too) along the body's forward axis as a force of its ground step,
// and adds no engine force in the air. On the ground this is what sets the
// aircraft rolling from a standstill, where the add-on takes the host's
// motion as it is; once rolling, the add-on's thrust replaces it.
// A frame with dt = 0 changes no state: it only derives the published
// values. The other engine writes of the add-on (generator, fire, the
// afterburner flame in FOLDING WING LEFT/RIGHT PERCENT) are stored as
// written and change nothing here.
#pragma once

#include <cstdint>

#include "host/world/vars/named_variables.h"
#include "host/world/vars/sim_vars.h"
#include "host/world/vars/world_vars.h"

namespace simhost {

// The engine's numbers (percent of corrected N2, pounds per hour, degrees
// Celsius, seconds). Idle lies above the speed at which the add-on's
// generators come on (43 % plus up to 5 %) and its hydraulic pumps give full
// pressure (50 %); the full-power lever 0.84 is the add-on's afterburner
// detent, so the whole afterburner range runs at 100 %. The light-off window
// holds every window of the add-on's own light-off rules (12..27 % low down,
// narrower high up); the starter speed lies inside them. The flows and the
// idle temperature are about what the add-on's own engine model gives at
// those speeds, so its corrections of the tanks stay small.
struct EngineRatings {
    double idleN2 = 52.0, maxN2 = 100.0, fullPowerLever = 0.84;
    double lightOffMinN2 = 10.0, lightOffMaxN2 = 30.0;
    double starterN2 = 22.0, starterCutOutN2 = 45.0;
    // Spool-up time constants at the low speed, idle and maximum (interpolated
    // between); spool-down burning, run-down without fuel, motoring by the
    // starter; and the least rate (percent per second) with which the speed
    // closes in.
    double spoolUpLowN2 = 20.0, spoolUpTau[3] = {4.0, 1.5, 1.0};
    double spoolDownTau = 2.0, runDownTau = 10.0, starterTau = 3.0, leastRate = 1.0;
    // Corrected fuel flow at light-off (the window's low end), idle and maximum.
    double lightOffFlow = 150.0, idleFlow = 500.0, maxFlow = 2300.0;
    // Exhaust-gas temperature at 0 %, idle and maximum while burning; its time constant.
    double egtAtZero = 350.0, idleEgt = 460.0, maxEgt = 640.0, egtTau = 1.5;
    // Static sea-level thrust of one engine at the maximum speed, dry and in
    // full afterburner (pounds; the add-on's own tables give 2116.7 and
    // 3193.8 at Mach 0 and sea level); the dry thrust's share over N2; the
    // time constant of the afterburner's light-up and cut.
    double dryThrust = 2116.7, afterburnerThrust = 3193.8;
    double thrustN2[5] = {0.0, 52.0, 80.0, 90.0, 100.0};
    double thrustShare[5] = {0.0, 0.04, 0.22, 0.44, 1.0};
    double afterburnerTau = 0.4;
};

constexpr int kModelledEngines = 2;

struct EngineUnit {
    double starterSwitch = 0.0;       // the starter as key events and writes left it
    double starterPublished = 0.0;    // GENERAL ENG STARTER ACTIVE as this model last set it
    std::uint32_t flowWrites = 0;     // write count of TURB ENG CORRECTED FF last seen
    double afterburner = 0.0;         // share of the afterburner's extra thrust, 0..1
};

struct EngineModel {
    explicit EngineModel(const SimVars& vars);
    EngineRatings ratings;
    EngineUnit unit[kModelledEngines];
    // Per engine variable (indexed by engine number).
    std::int32_t throttle, mixture, combustion, starter, n1, n2, correctedN1, correctedN2, correctedFlow,
        fuelFlow, egt, fuelSelector, thrust;
};

// The ambient air the engines run in.
struct EngineAir {
    double pressurePa = 101325.0, temperatureK = 288.15;
};

// Sets each engine as the start state left it: running at idle when its
// GENERAL ENG COMBUSTION is 1 (ready to fly), stopped and cold otherwise.
void StartEngines(EngineModel& m, SimVars& vars, const EngineAir& air);
// One frame of dt seconds; named may be null (no cockpit variables).
void AdvanceEngines(EngineModel& m, SimVars& vars, const WorldVars& ids, const NamedVariables* named,
                    const EngineAir& air, double dt);
// The engines' thrust along the body's forward axis as TURB ENG JET THRUST
// reports it, newtons.
double EngineThrustN(const EngineModel& m, const SimVars& vars);

}  // namespace simhost
