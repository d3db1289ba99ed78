// The sub-steps of one engine frame, run by EngineFrame in this order, and
// the values they share within the frame. Each sub-step runs both engines
// (index 0 left, 1 right) and reads what the sub-steps before it wrote in
// this frame and what the later ones wrote in the previous frame. The fuel
// system, the start logic, the malfunctions and the caution panel have
// their sub-steps here too, in their own folders (fuel/, enginestart/,
// failures/ and caution/).
#pragma once

struct EngineFrameValues {
    double dt;
    double isaDeviationK;      // ambient minus standard-atmosphere temperature
    double ramTempDeviationK;  // total air temperature minus 15 C
};

// A bilinear lag kept as two fields: returns the new output and takes the
// input. With dt = 0, or a non-finite input, it returns the previous output
// and keeps the previous input.
double EngineLag(double& previousInput, double previousOutput, double input, double tau, double dt);

// In frame order, by step. The run switches come first: the cold-and-dark
// check takes this frame's.
void ReadRunFlags();
// 1, 2: the cold-and-dark check and start-up timer; the first frame of a flight.
void CheckColdAndDarkStart(const EngineFrameValues& f);
void ResetAtFlightStart(const EngineFrameValues& f);
// 3: the oil-pressure offsets, combustion and the combustion timers.
void DrawOilPressureOffsets();
void ReadCombustion();
void RunCombustionTimers(const EngineFrameValues& f);
// 4 to 6: the simulator's engines and tanks, the fuel load, the switches.
void ReadEngineSimVars();
void ReadTankQuantities(const EngineFrameValues& f);
void ApplyFuelLoad(const EngineFrameValues& f);
void ReadFuelAndStartSwitches(const EngineFrameValues& f);
// 7 to 14: the running engine.
void SetPowerLevers();
void RunOilLoss(const EngineFrameValues& f);
void SetOilPressures();
void RunEngineSpeed(const EngineFrameValues& f);
void RunIntakeQuality(const EngineFrameValues& f);
void RunWindmilling(const EngineFrameValues& f);
void RunExhaustGasTemperature(const EngineFrameValues& f);
void RunHydraulics(const EngineFrameValues& f);
void RunAntiIce();
void RunExhaustNozzles(const EngineFrameValues& f);
// 15 to 17: bearing damage and stall factors; the ground air start, the
// start sequence and light-off; flooding.
void RunBearingDamageEffects(const EngineFrameValues& f);
void RunGroundAirStart(const EngineFrameValues& f);
void RunStartSequence(const EngineFrameValues& f);
void RunLightOff(const EngineFrameValues& f);
void RunFlooding(const EngineFrameValues& f);
// 18: thrust and fuel flow, with the flow of an engine that does not burn
// yet (pounds per hour).
void RunThrustAndFuelFlow(const EngineFrameValues& f);
double StartFuelFlowPph(int engine);
// 19 to 22: tank draw; stalls, the flame-out rules and the simulator's
// combustion brought in line; feed lines; damage and fire.
void DrawFuelFromTanks(const EngineFrameValues& f);
void RunStallsAndFlameOuts(const EngineFrameValues& f);
// Whether this frame's pop-stall draw of the engine (index) falls within its
// instability plus the bonus: the pop stall's onset takes the altitude
// bonus, the flame-out by compressor instability none.
bool CompressorInstability(int engine, double bonus);
void RunFlameOuts(const EngineFrameValues& f);
void SyncSimulatorCombustion(const EngineFrameValues& f);
void RunFuelFeedLines(const EngineFrameValues& f);
void RunDamageEventsAndFire(const EngineFrameValues& f);
// 23: the outputs and the starter indications; the engine gauges, the
// low-fuel timers and the caution panel.
void WriteEngineOutputs();
void WriteStarterIndications();
void WriteEngineGauges();
void RunLowFuelTimers(const EngineFrameValues& f);
void RunCautionPanel(const EngineFrameValues& f);
