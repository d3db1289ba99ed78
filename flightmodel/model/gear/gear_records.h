// The module-wide record of the landing gear: handles, legs, doors, brakes
// and the ground-contact damage. It has one instance for the life of the
// module (gear_records.cpp), zero at load unless its initial values say
// otherwise. Legs are nose, left, right wherever there are three.
#pragma once

struct LandingGearState {
    // The handles of this frame and the previous one.
    double gearHandle;  // GEAR HANDLE POSITION, 0 up, 1 down
    double previousGearHandle;
    double previousEmergencyHandle;
    // The legs as the simulator has them this frame, 0 retracted .. 1 extended,
    // and their animation keyframes (100 extended, up to 200 with the strut compressed).
    double nosePosition, leftPosition, rightPosition;
    double noseKeyframe, leftKeyframe, rightKeyframe;
    double noseLockPercent, leftLockPercent, rightLockPercent;  // down and locked, 0..100
    // Kept while a leg is held without power, and where the free fall starts.
    double noseCapturedPosition, leftCapturedPosition, rightCapturedPosition;
    double noseFreeFall, leftFreeFall, rightFreeFall;
    double previousFreeFallAcceleration[3];
    double gearSystemArmed = 1.0;  // 0 after the emergency extension; the nose-wheel steering gain
    double doorPosition;           // percent 0..100
    double brakeHealth = 1.0;      // 0..1
    double jamReleaseCycles;       // handle movements while a leg is jammed, never reset
    double jamReleaseLimit;

    // Ground-contact damage: flags are 0 or 1 and stay 1 until a reset.
    double unpavedSurface;
    double noseWheelOverheated, leftWheelOverheated, rightWheelOverheated;  // the tyre went flat
    double noseOverheatThreshold = 100.0, leftOverheatThreshold = 100.0, rightOverheatThreshold = 100.0;
    double noseGearCollapsed, leftGearCollapsed, rightGearCollapsed;
    double noseCollapseSinkRate, leftCollapseSinkRate, rightCollapseSinkRate;  // m/s at the collapse
    double noseRoughDamage, leftRoughDamage, rightRoughDamage;                 // broken on unpaved ground
    double noseRoughThreshold = 100.0, leftRoughThreshold = 100.0, rightRoughThreshold = 100.0;
    double vibrationWavelength;     // m, 5..9
    double noseVibrationAmplitude;  // lb
    double noseVibrationFrequency;  // Hz
    double previousOnGround;
    double leftEngineImpactDraw, rightEngineImpactDraw, hydraulicImpactDraw;  // 1..100
    double leftEngineImpactExtra, rightEngineImpactExtra;                     // 0..9
    double gearHydraulicDamage;  // 1 once a hard landing broke the hydraulic lines
    double gearFire;             // 1 once a hard landing or a belly landing started a fire
    // What the damage does to the airframe, for the equations of motion.
    double gearDragAccel;    // m/s2, deceleration from collapsed legs
    double gearPitchMoment;  // the nose-gear vibration term
    double gearRollMoment;   // N m, always 0
};

extern LandingGearState g_landingGear;
