// The simulation variables the world models read and write, resolved to
// their enums once, so a frame looks nothing up by name.
#pragma once

#include <cstdint>

#include "host/world/motion/rigid_body.h"
#include "host/world/vars/sim_vars.h"

namespace simhost {

struct WorldVars {
    explicit WorldVars(const SimVars& v);

    // position and attitude
    std::int32_t latitude, longitude, altitude, pitch, bank, heading, structLatLonAlt;
    // motion
    std::int32_t velocityBody[3], rotationVelocityBody[3], velocityWorld[3];
    std::int32_t accelerationBody[3], rotationAccelerationBody[3], accelerationWorld[3];
    std::int32_t groundVelocity, verticalSpeed, surfaceRelativeGroundSpeed, deltaHeadingRate;
    std::int32_t gForce, minGForce, maxGForce;
    // ground and gear
    std::int32_t simOnGround, altAboveGround, surfaceType, surfaceCondition;
    std::int32_t gearHandle, gearPosition[3], gearAnimation, steerAnglePct, wheelRpm[3];
    std::int32_t brakeLeft, brakeRight, brakeParking, rudderPosition, elevatorPosition;
    // mass
    std::int32_t totalWeight, cgPercent, moi[4], payloadStationWeight, fuelTotalWeight,
        fuelTank[11];  // tanks as kFuelTankNames
    // air data
    std::int32_t dynamicPressure;
    std::int32_t seaLevelPressure, ambientTemperature, ambientPressure, ambientDensity, pressureAltitude,
        indicatedAltitude, kohlsmanSetting, ambientWindVelocity, ambientWindDirection;
    std::int32_t relativeWindBody[3], aircraftWind[3];
    std::int32_t airspeedTrue, airspeedIndicated, airspeedMach, incidenceAlpha, incidenceBeta;
    // magnetic heading
    std::int32_t magvar, headingMagnetic, compass;
    // NAV radios and marker beacons
    std::int32_t navActiveFrequency, navObs, navHasNav, navHasLocalizer, navHasDme, navHasGlideSlope,
        navGsFlag, navRadial, navRadialError, navRelativeBearing, navDme, navToFrom, navLocalizer,
        navRawGlideSlope, navGlideSlopeError, navGsLatLonAlt, navIdent, markerBeaconState, markerSound;
};

// Three variables of one vector (x, y, z in the simulator's axes).
inline Vec3 GetVec(const SimVars& v, const std::int32_t (&ids)[3]) {
    return {v.Get(ids[0]), v.Get(ids[1]), v.Get(ids[2])};
}
inline void SetVec(SimVars& v, const std::int32_t (&ids)[3], const Vec3& value) {
    v.Set(ids[0], 0, value.x);
    v.Set(ids[1], 0, value.y);
    v.Set(ids[2], 0, value.z);
}

}  // namespace simhost
