// The module-wide records of the engine start logic: its module-wide
// values and one record per engine. Each record has one instance for the
// life of the module (engine_start_records.cpp), zero at load unless its
// initial values say otherwise.
#pragma once

// Module-wide values of the engine start logic, and the cockpit's start
// inputs as read this frame.
struct EngineStartState {
    double coldAndDarkStart;
    double coldStartFlightControls;  // set and cleared with it, read by the flight controls
    double engineStartupTimer;       // s, 0..20
    double bothEnginesRunningTimer;  // s, 0..120
    double startupIndicator = 10.0;  // 15 once an engine burnt for less than 5 s
    double startButton[2];           // 1 in the frame of a press
    double groundCart;               // L:GPUH plus L:GPUP, the ground carts connected
    double airStarterOn;             // above 0: the ground air starter runs
    double starterSelection;         // 1 left, 2 right, 0 none
};

// One engine's start, light-off and shutdown values.
struct EngineStartUnit {
    double startArmed;               // the start button was pressed
    double burst;                    // ignition by advancing the throttle
    double burstLatch;               // cleared once the lever is back below 0.85
    double startTime;                // simulation s
    double elapsed;                  // s since startTime, up to the 30 s of a start
    double ignition;                 // the igniters are on
    double lightOffChance;           // percent per whole second of the start
    double lightOffDraw;             // 0..99
    double drawSecond;               // the whole second of the start at the last draw
    double groundPermit, airPermit;  // the engine may light
    double airStartMotoring;         // the ground air starter turns the engine
    double airStartTimer;            // s, 0..60
    double hotStartChance, hotStartDraw;
    double simSyncTimer;  // s, 0..1, while the simulator still burns an engine that stopped
};

extern EngineStartState g_engineStart;
extern EngineStartUnit g_engineStartUnits[2];  // 0 left, 1 right
