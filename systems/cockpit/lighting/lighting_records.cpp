/*
 * Defines both lighting records with their in-class defaults, index rheostats at 100.
 */
#include "systems/cockpit/lighting/lighting_records.h"

LightingState g_lighting{};
ExteriorLightState g_exteriorLights{};
