// The parts of the dynamics step that live in files of their own, run by
// FlightModelFrame in this order.
#pragma once

// The trimmed level flight the aircraft starts from in the air: at the
// airspeed an airborne start asks for, or at the calibrated airspeed during
// the first seconds after the flight model switches on.
struct StartTrim {
    double alphaDeg;      // trim angle of attack
    double uInit, wInit;  // body velocities, m/s
    double trimSetting;   // pitch-trim position 0..1
};

// Also presets the flaps in the start window and for a flapped airborne
// start, sets the pitch trim in the start window, and publishes the trim
// angle and setting. An airborne start at an airspeed beyond the range in
// which its conversion to true airspeed holds is refused (the request is
// cleared and nothing of it applied).
StartTrim ComputeStartTrim();

// Ground effect and the aerodynamic factors the next frame's integration
// uses, from the height above ground and the flaps.
void UpdateGroundEffectFactors();
