// The module-wide records of the failure model, the health factors and the
// engine malfunctions. Each record has one instance for the life of the
// module (failure_records.cpp), zero at load unless its initial values say
// otherwise.
#pragma once

#include "interface/prx_data_block.h"

// Multipliers through which the engines and flight controls scale a few
// quantities; 1.0 for the life of the module.
struct HealthFactors {
    double leftFlapFactor = 1.0;
    double rightFlapFactor = 1.0;
    double egtStartFactor = 1.0;
    double leftEgtFactor = 1.0;
    double rightEgtFactor = 1.0;
    double leftThrustFactor = 1.0;
    double rightThrustFactor = 1.0;
};

// The schedule of one failure system (indexed by PrxFailureSlot). For the
// engines (PW) the level is the engine accessory level and applied the
// engine's applied flag.
struct FailureSchedule {
    double level;       // 0 none, 1 low, 2 high
    double applied;     // 1 once the level became damage effects; no more scheduling then
    double randomDraw;  // of the rate-driven failure, 1..3608205601; 0 before the first draw
    double previousMode;
    double countedTime;  // s counted towards the failure time
    double targetDrawn;  // mode 2: 1 once targetTime is drawn
    double targetTime;   // s
};

// The damage the failure model sets and the other steps read.
struct FailureEffects {
    double airframeDamageOffset1, airframeDamageOffset2;
    double stabilatorOffsetDeg;
    double stabilatorJamPosition;  // non-zero: the stabilator stays there
    double flapSlabInterconnectFailed;
    double leftAileronFailed, rightAileronFailed;
    double leftAileronOffset, rightAileronOffset;  // offset, or the held position
    double rudderEffectiveness;                    // 0..0.5
    double rudderOffsetDeg;
    double rudderJammed, rudderJamPosition;
    double flapJamPositionDeg;
    double leftFlapJammed, rightFlapJammed;
    double leftFlapJamPosition, rightFlapJamPosition;
    double speedBrakeJammed;
    double noseWheelSteeringFailed;
    double leftGearJammed, noseGearJammed, rightGearJammed;
    double leftGearJamPosition, noseGearJamPosition, rightGearJamPosition;
    double noseGearHeld, leftGearHeld, rightGearHeld;
    double noseGearHeldPosition, leftGearHeldPosition, rightGearHeldPosition;
    double wheelBrakeFailure;                    // 1..100
    double leftEngineDamage, rightEngineDamage;  // 0..3
    double leftNozzleFailed, rightNozzleFailed;
    double leftOilFailed, rightOilFailed;
    double leftEngineDriveFailed, rightEngineDriveFailed;
    double utilityHydFailed, flightControlHydFailed;
    double utilityHydLeakRate, flightControlHydLeakRate;  // pressure fraction per second
    double leftGeneratorFailed, rightGeneratorFailed, batteryFailed, acCrossoverFailed;
    double leftEssentialDcBusFailed, rightEssentialDcBusFailed;
    double ycasFailed, ycasGainFactor, ycasHardover;
    double birdStrikeDone;
    double pitotIcePercent;  // 0..100
    double leftEngineIceDamage, rightEngineIceDamage;
};

// The failure model's option flags for this frame (0 or 1), each 0 while
// the engines' start-up timer is below 19 s.
struct FailureOptions {
    double icingOn;
    double gearEffectsOn;
    double realisticEnginesOn;
    double realisticSystemsOn;
};

// The failure model's own values between frames.
struct FailureModelState {
    double failuresEnabled;  // 1 while REALISM is above 0
    double flightTime;       // s since failures became enabled, 0..5
    double secondsElapsed;   // whole seconds of the simulation clock since the previous frame
    double lastWholeSecond;
    double resetRequested;  // 1: the next frame clears every failure
    // Ice accumulations, percent 0..100 (the pitot's is pitotIcePercent).
    double leftEngineIce, rightEngineIce, airframeIce;
    double leftIngestionRisk, rightIngestionRisk;
};

// One engine's malfunction logic between frames (what other steps read is
// in its EngineState).
struct EngineMalfunctionUnit {
    double leakTimeS;  // the oil leak's, drawn at the failure, 30..569 s
    double previousOilFailed;
    double previousDamageLevel;
    double bearingTarget;  // the bearing speed factor's lag state
    double egtRiseInput;   // the exhaust temperature rise's lag state
    // The locked stall: its last onset or recovery draw, and the lever latch
    // that rises when the lever comes up from idle.
    double lockedStallDraw;
    double leverLatch, previousLeverLatch;
    // The throttle instability: the lever's rate and its lag, and the peak
    // of a fast movement with its latch.
    double previousLever;
    double leverRate, leverRateLagged;
    double instabilityPeak, peakLatch;
    double afterburnerOn, afterburnerLightOff;  // the light-off: 1 in the frame the afterburner lit
    // The pop stall: its draw (1..100) and whether this frame made it, the
    // depth draw (1..10) with the speed factor's lag state, the bangs.
    double stallDraw, stallDrawn;
    double previousPopStall;
    double depthDraw;
    double popStallTarget = 1.0;
    double bangCount;
    // The fire's onset and blow-out draws, 1..100, held between whole seconds.
    double fireDraw = 100.0;
    double blowOutDraw = 100.0;
};

// The malfunction logic's module-wide values.
struct EngineMalfunctionState {
    double incidenceDeg;  // the intake's, of this frame and the previous one
    double previousIncidenceDeg;
    double stallBoundaryRisk;  // 0.005..1, toward the compressor-stall boundary
    double incidenceTick;      // whole seconds passed this frame while the incidence is high
    double previousWholeSecond;
    double tenthCounter;  // 0..9, one count per tenth of a second
    double previousTenth;
    double bangPulse;        // 1 in the frames of the counts 1 and 6
    double damageEventTime;  // zulu s of the last damage event on an engine already damaged
};

extern HealthFactors g_healthFactors;
extern FailureSchedule g_failureSchedule[kPrxFailureSlots];  // in PrxFailureSlot order
extern FailureEffects g_failureEffects;
extern FailureOptions g_failureOptions;
extern FailureModelState g_failureModel;
extern EngineMalfunctionUnit g_engineMalfunctions[2];  // 0 left, 1 right
extern EngineMalfunctionState g_engineMalfunction;
