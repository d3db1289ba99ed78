// The module-wide record of the fuel system. It has one instance for the
// life of the module (fuel_records.cpp), zero at load unless its initial
// values say otherwise. The tank contents live in the simulator; this
// record keeps what was read of them this frame, the switches, the
// per-second bookkeeping of the tank draw and the low-fuel timers. Each
// engine's feed line is in its EngineState. Sides are 0 left, 1 right.
#pragma once

struct FuelSystemState {
    double tankPounds[2];        // the left and right tank groups, read each frame
    double totalPounds;          // FUEL TOTAL QUANTITY WEIGHT, read each frame
    double fuelFraction;         // of the last load from the loading panel, 0..1
    double boostPump[2];         // the boost-pump switch times its AC bus
    double crossfeed;            // the crossfeed switch times the DC and left essential DC buses
    double fuelShutoff[2];       // the fuel shutoff switches, 1 open
    double tankDrawPph[2];       // the model's flow less the simulator's, by tank
    double burntPounds[2];       // since the last write of the tanks
    double previousBurnRate[2];  // lb/s
    double restart[2];           // 0 in the frame after a write of the tanks
    double previousWholeSecond;  // of the simulation clock, at the last write
    double lowFuelTimer[2];      // s, 0..8
    double lowFuel[2];           // 0 or 1
};

extern FuelSystemState g_fuel;
