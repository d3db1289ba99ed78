// The heading system of both HSIs: slaved, the gyro heading runs to the
// magnetic heading and then follows it; free (compass switch up), it turns
// with the aircraft and drifts with the earth's rotation and the transport
// over the earth.
#include <cmath>

#include "systems/cockpit/instruments/instrument_steps.h"
#include "systems/cockpit/lighting/light_table.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr int kDirectGyroCompassLight = 49;
constexpr double kSlavingGain = 2.0;         // per second
constexpr double kSynchronisedWithin = 0.1;  // degrees
constexpr double kEarthRate = -0.004166;     // degrees per second at the pole

void Slave(InstrumentState& in, double dt) {
    const double error = in.magneticHeading - in.gyroHeading;
    in.gyroHeading += kSlavingGain * error * dt;
    if (std::fabs(error) < kSynchronisedWithin) {
        in.gyroHeading = in.magneticHeading;
        in.synchronised = 1;
    }
}

void RunFree(InstrumentState& in, double dt) {
    in.gyroHeading += in.trueHeading - in.previousTrueHeading;
    const double latitude = ReadAVar(avar::PLANE_LATITUDE, unit::Radians);
    const double longitude = ReadAVar(avar::PLANE_LONGITUDE, unit::Degrees);
    const double earthRate = std::sin(latitude) * kEarthRate * dt;
    const double transport =
        in.lastLongitude == -1.0 ? 0.0 : -(longitude - in.lastLongitude) * std::sin(latitude);
    in.lastLongitude = longitude;
    in.gyroHeading = std::fmod(in.gyroHeading + earthRate + transport + 360.0, 360.0);
}

}  // namespace

void UpdateHeadingSystem(double dt) {
    InstrumentState& in = g_instruments;
    const bool free = in.compassSwitch >= 1;
    if (in.synchronised == 0) {
        if (free)
            RunFree(in, dt);
        else
            Slave(in, dt);
    } else if (free) {
        in.synchronised = 0;  // the gyro heading runs free from the next frame
    } else {
        in.gyroHeading = in.magneticHeading;
    }
}

void ShowDirectGyroCompass() {
    const float lit = g_instruments.compassSwitch == 1 ? 1.0f : 0.0f;
    if (g_lightTable.values[kDirectGyroCompassLight] == lit) return;
    g_lightTable.values[kDirectGyroCompassLight] = lit;
    g_lightTable.records[kDirectGyroCompassLight].brightness = lit;
    MarkLightsForRedraw();
}
