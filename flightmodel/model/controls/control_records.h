// The module-wide records of the flight-control system: its outputs and its
// own state between frames. Each record has one instance for the life of the
// module (control_records.cpp), zero at load unless its initial values say
// otherwise.
#pragma once

// Outputs of the flight-control step that others read (degrees unless stated).
struct FlightControlOutputs {
    double steeringAuthority;  // nose-wheel steering share of the rudder axis
    double stabilatorDeg;      // -17..8
    double aileronDifferentialDeg;  // left minus right
    double aileronMeanDeg;
    double rudderDeg;
    double flapPositionDeg;  // flap drive 0..45; the dynamics step also sets it
    double leftFlapDeg;
    double rightFlapDeg;
    double flapAsymmetryDeg;  // right minus left
    double speedBrakeDeg;     // 0..45
    double flapMotorState;    // 2 while the flaps are driven, 3 otherwise
    double normalLoadFactor;  // the g-meter's
    double pitchTrim;         // 0..1; the dynamics step also sets it
};

// The flight-control step's own state between frames.
struct FlightControlState {
    double fcsStartTimer;  // s, 0..10
    double gMax = 1.0;     // the g-meter's extremes, held until its reset
    double gMin = 1.0;
    double toTrimReached;
    double aileronTrim;  // -0.6218..0.6218
    double nwsEngaged;
    double previousNwsInput;
    double previousOnGround;
    double previousNoseGearDown;
    double flapLever;  // latched while the left AC bus has power
    double flapTargetDeg;
    double interconnectDeg;  // stabilator from the flaps
    double trimHoldStart;    // zulu s at which the trim began to run
    double trimHolding;      // 1 while the trim runs
    double yawDamperCommand;  // previous command and washout output
    double washoutOut;
    double rudderCommand1, rudderCommand2;  // the actuator's previous inputs
    double rudderOut1, rudderOut2;          // and outputs
};

extern FlightControlOutputs g_flightControls;
extern FlightControlState g_fcsState;
