// The module-wide records of the electrical and oxygen systems. Each record
// has one instance for the life of the module (electrical_records.cpp), zero
// at load unless its initial values say otherwise.
#pragma once

// Electrical outputs that other steps read (0 or 1), of the previous frame.
struct ElectricalOutputs {
    double acPowerAvailable;  // 0..1
    double batteryOn;
    double leftGeneratorOn;
    double rightGeneratorOn;
};

// The electrical step's own values and the liquid-oxygen converter.
struct ElectricalOxygenState {
    double groundPowerOn;      // L:GPUH of this frame; -1 while the L:var reads are unbound
    double generatorDelay[2];  // percent above 43 % engine speed, 0.00..4.99; 0 until drawn
    double oxygenQuantity;     // liters, 0..10; the OXYGEN caution reads it
    double oxygenReadFactor;   // 0..1, run down by the gauge test; the OXYGEN caution reads it
    double oxygenGaugePower;   // 0..1
};

extern ElectricalOutputs g_electrical;
extern ElectricalOxygenState g_electricalOxygen;
