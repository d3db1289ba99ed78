// The module-wide records of the dynamics step: the integrated body state and
// what the step keeps between frames. Each record has one instance for the
// life of the module (aerodynamics_records.cpp), zero at load unless its
// initial values say otherwise.
#pragma once

// The aircraft's motion in body axes (x forward, y right, z down).
struct BodyState {
    double u, v, w;  // m/s
    double p, q, r;  // rad/s
};

// The dynamics step's sample of the simulator's own motion, converted to
// body axes, and the state it keeps between frames.
struct FlightDynamicsState {
    double uSampled, vSampled, wSampled;     // m/s
    double axSampled, aySampled, azSampled;  // m/s2
    double rollRateDeg, pitchRateDeg, yawRateDeg;
    double pSampled, qSampled, rSampled;                    // rad/s
    double rollAccSampled, pitchAccSampled, yawAccSampled;  // rad/s2
    double crashLimbo;  // 1 while the outside combat add-on holds the aircraft
    BodyState substep;  // the state after the last integration substep
    double groundEffectFactor = 1.0;  // 1 out of ground effect, up to 1.3 near the ground
    BodyState substepRates;  // du/dt .. dr/dt at the start of the last substep
    double aySubstep, azSubstep;  // their lateral and normal body accelerations, m/s2
    double trimTime;              // s since the flight model switched on, 0..10
    double takeoffDistanceM;      // run with the left afterburner lit; never reset
    // Factors of the aerodynamics, set at the end of each frame for the next
    // one; they start at their values out of ground effect with flaps up.
    double flapDragPerDeg = 0.00085;
    double stabLiftFactor = 1.0;
    double stabPitchFactor = 1.0;
    double pitchDampFactor = 1.0;
    double shakerRamp;  // the stick shaker's saw-tooth, 0..its amplitude
};

extern BodyState g_bodyState;
extern FlightDynamicsState g_dynamics;
