// The module-wide record of the engine start logic. It has one instance for
// the life of the module (engine_start_records.cpp), zero at load unless its
// initial values say otherwise.
#pragma once

// Module-wide values of the engine start logic.
struct EngineStartState {
    double coldAndDarkStart;
    double coldStartFlightControls;  // set and cleared with it, read by the flight controls
    double engineStartupTimer;       // s, 0..20
    double bothEnginesRunningTimer;  // s, 0..120
    double startupIndicator = 10.0;
};

extern EngineStartState g_engineStart;
