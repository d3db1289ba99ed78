// Module-wide records of the cockpit's lighting.
#pragma once

#include <cstdint>

#include "systems/core/registry/variable_index.h"

// The cockpit light knobs, in their fixed order.
enum LightKnob : int {
    kConsoleFront = 0,
    kInstrumentFront,
    kFloodFront,
    kConsoleRear,
    kInstrumentRear,
    kFloodRear,
    kLightKnobs
};

// The knobs' L:vars, in the knobs' order.
inline constexpr lvar::Index kLightKnobVariables[kLightKnobs] = {
    lvar::CONS_LTS_KN,   lvar::INST_LTS_KN,   lvar::FLOOD_LTS_KN,
    lvar::CONS_LTS_KN_R, lvar::INST_LTS_KN_R, lvar::FLOOD_LTS_KN_R,
};

// The lighting state of both cockpits; it belongs to no render context.
struct LightingState {
    float indexLights[2] = {100.0f, 100.0f};  // index-light rheostats, front and rear, 0..100
    float knobs[kLightKnobs] = {};            // cockpit light knobs, 0..100
    std::uint8_t dimFront = 0;
    std::uint8_t testFront = 0;
    std::uint8_t dimRear = 0;
    std::uint8_t testRear = 0;
    // Lighting power, copied every frame from the electrical buses; 0 unpowered.
    double consoleInstrumentPower = 0.0;  // bus 0
    double floodPower = 0.0;              // bus 1
    double canopyPowerA = 0.0;            // bus 1
    double canopyPowerB = 0.0;            // bus 3
    double bus4 = 0.0;                    // only the power feed's own change test reads it
    std::uint8_t allLightsOverride = 0;   // the simulator's all-lights toggle, until flood power returns
    std::uint8_t allLightsOn = 0;         // the all-lights toggle's own state
};

extern LightingState g_lighting;

// The front cockpit's exterior-light switches, which start off and are not
// saved, and their supply, copied every frame by the power feed: bus 0 for
// the position, beacon and landing and taxi lights, bus 3 for the
// formation lights.
struct ExteriorLightState {
    std::int32_t positionSwitch = 0;  // -1 recognition, 0 off, 1 navigation
    std::uint8_t beaconSwitch = 0;
    std::uint8_t landingTaxiSwitch = 0;
    std::uint8_t formationSwitch = 0;
    double power[2] = {};
};

extern ExteriorLightState g_exteriorLights;
