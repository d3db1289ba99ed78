// The module-wide records of the air-data computer: the air data other steps
// read and the computer's own state between frames. Each record has one
// instance for the life of the module (air_data_records.cpp), zero at load
// unless its initial values say otherwise.
#pragma once

#include "flightmodel/model/helpers/first_order_lag.h"

// Air data that other steps read.
struct AirDataState {
    double groundSpeedMps;  // magnitude of the body velocity
    double mach;
    double planeAltitudeFt;
    double keasKt;             // equivalent airspeed
    double impactPressurePsf;  // degraded by pitot icing
    double ambientTempK;       // the dynamics step samples the ambient values too while the model is off
    double ambientPressurePa;
    double ambientDensity;  // kg/m3
    double dynamicPressurePa;
    double kcasKt;           // calibrated airspeed without position error
    double trueAirspeedMps;  // magnitude of the relative wind
    double ramAirTempC;      // total air temperature
    double isaDeviationK;    // ambient minus standard-atmosphere temperature
    double aoaNormalised;    // before the indicator's lag
    double pitotHeatPower;   // the switch times the left AC bus
    double verticalRelWindMps;  // positive while the aircraft sinks
    double windX, windY, windZ;  // the air mass's velocity along the right, down and forward axes, m/s
};

// The air-data computer's own state between frames.
struct AirDataComputer {
    LagState aoaLag;           // the angle-of-attack indicator
    LagState verticalSpeedLag;  // the static system, m/s
    LagState altitudeLag;       // the static system, ft
    double heldAltitudeFt;      // kept while the instruments lose power
    double heldVerticalSpeedFpm;
    double heldKcasKt;
    double aoaIndicated;  // the indexer's normalised angle of attack
};

extern AirDataState g_airData;
extern AirDataComputer g_airDataComputer;
