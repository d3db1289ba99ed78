// The weather of the run as the world models use it (SI units).
#pragma once

namespace simhost {

struct WorldEnvironment {
    double temperatureOffsetK = 0.0;
    double seaLevelPressurePa = 101325.0;
    double windFromRad = 0.0;   // true direction the wind blows from
    double windSpeedMps = 0.0;
};

}  // namespace simhost
