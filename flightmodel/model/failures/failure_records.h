// The module-wide records of the failure model and the health factors. Each
// record has one instance for the life of the module (failure_records.cpp),
// zero at load unless its initial values say otherwise.
#pragma once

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

// The schedule of one failure system (indexed by PrxFailureSlot).
struct FailureSchedule {
    double level;    // 0 none, 1 low, 2 high
    double applied;  // 1 once the level became damage effects
    double randomDraw;
    double previousMode;
    double countedTime;
    double targetDrawn;
    double targetTime;
};

// The damage the failure model sets and the other steps read.
struct FailureEffects {
    double airframeDamageOffset1, airframeDamageOffset2;
    double stabilatorOffsetDeg;
    double stabilatorJamPosition;  // non-zero: the stabilator stays there
    double flapSlabInterconnectFailed;
    double leftAileronFailed, rightAileronFailed;
    double leftAileronOffset, rightAileronOffset;  // offset, or the held position
    double rudderEffectiveness;  // 0..0.5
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
    double wheelBrakeFailure;  // 1..100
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

extern HealthFactors g_healthFactors;
extern FailureSchedule g_failureSchedule[11];  // in PrxFailureSlot order
extern FailureEffects g_failureEffects;
extern FailureOptions g_failureOptions;
