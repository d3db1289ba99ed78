// The module-wide record of the landing gear. It has one instance for the
// life of the module (gear_records.cpp), zero at load unless its initial
// values say otherwise.
#pragma once

// Landing-gear damage flags that other steps read (0 or 1).
struct LandingGearState {
    double noseGearCollapsed;
    double leftGearCollapsed;
    double rightGearCollapsed;
    double gearHydraulicDamage;  // 1 once a hard landing broke the hydraulic lines
    double leftWheelOverheated;
    double rightWheelOverheated;
    double noseWheelOverheated;    // the nose tire is blown
    double gearSystemArmed = 1.0;  // 0 after the emergency extension; the nose-wheel steering gain
    double gearHandle;             // GEAR HANDLE POSITION of this frame, 0 up, 1 down
    double nosePosition, leftPosition, rightPosition;  // the legs of this frame, 0 retracted .. 1 extended
    // Ground-contact damage acting on the airframe.
    double gearDragAccel;    // m/s2, deceleration from collapsed legs
    double gearPitchMoment;  // N m, the nose-gear vibration
    double gearRollMoment;   // N m
};

extern LandingGearState g_landingGear;
