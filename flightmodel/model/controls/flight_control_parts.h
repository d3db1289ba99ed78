// The parts of one flight-control frame, run by FlightControlFrame in this
// order, and the values they hand on within the frame.
#pragma once

// CustomInput ids of the cockpit switches the flight controls read.
enum FcsInput : int {
    kInputPitchTrim = 0,    // +1, -1, 0
    kInputAileronTrim = 1,  // +1, -1, 0
    kInputNoseWheelSteering = 2,
    kInputSpeedBrake = 4,    // -1 in, 0 hold, +1 out
    kInputGMeterReset = 10,  // non-zero resets the extremes
};

struct FcsFrame {
    double dt;
    double bus[5];      // busPower 0..4 of the previous frame's electrics
    double coldStart;   // 1 during the first 6 s of a cold-and-dark start
    bool startWindow;   // the first 6 s of running simulation, no airborne start
    double hydBoth;     // both hydraulic systems: 0 at 600 psi or less, 1 from 1800 psi
    double hydUtility;  // the utility system alone
    double nwsDeflection;
    double cmFactor;      // pitching-moment factor of the flaps
    double stickForeAft;  // the stick's indication
    double stickLeftRight;
    double leftAileronDeg;
    double rightAileronDeg;
};

// CustomInput read without writing.
double ReadFcsInput(FcsInput id);

void RunGMeter();
void SteerNoseWheel(FcsFrame& f);
void DriveFlaps(FcsFrame& f);
void ControlPitch(FcsFrame& f);
void ControlAilerons(FcsFrame& f);
void ControlRudder(const FcsFrame& f);
void DriveSpeedBrake(const FcsFrame& f);
void WriteFlightControlOutputs(const FcsFrame& f);
