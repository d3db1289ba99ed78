// Module-wide records of the cockpit's instruments.
#pragma once

#include <cstdint>

// One seat's standby attitude indicator.
struct StandbyAdiState {
    std::uint32_t seat;           // 0 front, 1 rear
    std::uint8_t caged = 1;       // both indicators start caged
    std::uint8_t recapture = 0;   // the next free update takes the offsets anew
    double displayedPitch = 0.0;  // degrees
    double displayedRoll = 0.0;   // degrees
    double pitchOffset = 0.0;     // displayed minus aircraft attitude, degrees
    double rollOffset = 0.0;
    double lastUpdateTime = -1.0;  // -1.0: first update pending
    double lastPoweredTime = -1.0;
    double power = 0.0;  // copied from electrical bus 3 by the power feed
};

extern StandbyAdiState g_standbyAdi[2];  // front, rear
