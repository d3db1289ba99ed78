// The steps of one flight-model frame, in the order SimFrameCallback runs
// them (the sound step, between landing gear and electrics, is the sound
// model's). Steps before the electrics and the air data read those values of
// the previous frame; the dynamics use the mass properties of the previous
// frame. Every step but the sampling and the dynamics takes the time step
// from SimState.
#pragma once

void ReadSimState(double dt);      // 1: the frame's sample of the simulator
void EngineFrame();                // 2: engines, fuel, caution and warning panel
void FlightModelFrame(double dt);  // 3: aerodynamics and the integrated body state
void FlightControlFrame();         // 4
void ReadMassProperties();         // 5: centre of gravity and inertia for the next frame
void FailureFrame();               // 6
void CommandedFailureFrame();      // 7: health factors
void LandingGearFrame();           // 8
void ElectricalOxygenFrame();      // 10
void AirDataFrame();               // 11
void AdvisoryFrame();              // 12

// After the steps: the body velocities and rates, rudder, trims and
// leading-edge flaps back to the simulator.
void WriteBackMotion();
