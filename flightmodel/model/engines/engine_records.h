// The module-wide records of the engines: one record per engine and the
// engine model's own values. Each record has one instance for the life of the
// module (engine_records.cpp), zero at load unless its initial values say
// otherwise.
#pragma once

// One engine; the left engine's pump feeds the utility hydraulic system, the
// right engine's the flight-control system.
struct EngineState {
    double combustion;   // 1 while the engine burns
    double runFlag;      // 0 with the throttle in OFF
    double powerLever;   // 0..1
    double engineSpeed;  // N2, percent
    double thrustFraction;
    double afterburnerFraction;  // 0..1
    double afterburnerRequest;   // its lag state
    double thrustN;
    double fuelFlowPph;
    double egtC;
    double egtTotal;  // its lag state
    double nozzleCommand;
    double nozzleTarget;
    double nozzlePreviousTarget;
    double nozzlePosition;  // 0..100
    double antiIce;
    double oilPressurePsi;
    double hydraulicPressurePsi;
    double windmillSpeed;
    double windmillTarget;  // its lag state
    double bearingDamageFactor = 1.0;
    double popStallFactor = 1.0;
    // The simulator's own engine, read each frame.
    double correctedN2;     // percent
    double simFuelFlowPph;  // the simulator's own fuel flow
    double starterActive;   // 0 or 1
    double mixturePercent;
    double simEgtC;
    double egtLagged;          // the exhaust temperature's lag output, before the health factor
    double oilPressureOffset;  // psi, 0.0..3.9, drawn once while still 0
    // A failed nozzle's effects, of the previous nozzle step: 1, 1 and 0 otherwise.
    double nozzleEgtFactor = 1.0;
    double nozzleThrustFactor = 1.0;
    double nozzleDeviation;   // 1 while the nozzle is far off its schedule
    double afterburnerStage;  // 0 off; 1, 3 .. 9 (left) or 2, 4 .. 10 (right) as it grows
    // Values of the malfunction logic that the running model, the sound and
    // the advisories read.
    double oilQuantityFactor = 1.0;  // falls to 0 over the leak time after an oil failure
    double popStall;                 // 0 or 1
    double compressorStall;          // 0 or 1: the locked stall
    double egtDamageRiseC;           // exhaust temperature rise from bearing damage and fire
    double throttleInstability;      // from fast lever movements near the stall boundary, 0..10
    double incidenceInstability;     // from the intake's incidence, 0..30
    double damageRise;               // rise of the failure model's damage level this frame, else 0
    double lubricationLoss;          // 0..1; nothing starts it, so it stays 0
    // Damage progress of the malfunction logic; the failure model and the
    // hard-landing model start it, the failure model's full reset clears it.
    double bearingDamage;  // percent 0..100
    double engineDamaged;  // 0 or 1
    double engineFire;     // 0 or 1
    // Values of the start logic and the fuel system that other steps read.
    double simCombustion;       // GENERAL ENG COMBUSTION as the simulator reports it this frame
    double combustionTime;      // s since light-off, up to 5
    double flameOutPulse;       // 1 in the frame of a flame-out by compressor instability
    double flooding;            // lb of fuel pooled in an engine that does not light, 0..1000
    double fuelFeedLine = 1.0;  // 0..1, drains with the fuel cut off
};

// The engine model's module-wide values.
struct EngineModelState {
    double intakeQuality;       // 0.05..1
    double intakeInput;         // its lag state, the previous unfiltered quality
    double hydraulicDemand;     // 0..1.5, from the rates of stabilator, ailerons and rudder
    double surfacePosition[3];  // on a -50..50 scale, previous frame
    double surfaceRate[3];      // per second, and the rates' lag outputs
    double surfaceRateLagged[3];
    double utilityPumpHealth = 1.0;  // 0..1, leaks away after a hydraulic failure
    double flightControlPumpHealth = 1.0;
    double utilityLowPressure;  // 0 or 1, with hysteresis
    double flightControlLowPressure;
    double oilSupply = 1.0;          // 0..1: falls under zero or negative g with realistic engines
    double afterburnerBoundaryRisk;  // 0.2..40, beyond the afterburner's operating envelope
    double soundPulse;               // 1 for three tenths of every second, the stall bangs' rhythm
};

extern EngineState g_engines[2];  // 0 left, 1 right
extern EngineModelState g_engineModel;
