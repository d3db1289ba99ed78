// Module-wide records of the cockpit's instruments.
#pragma once

#include <cstdint>

#include "platform/soundkit.h"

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

// The flight instruments of both seats. The clock's time offset is stepped
// by the cockpit's clock knob; the instruments' other fields come with
// their update.
struct InstrumentState {
    std::int32_t clockOffsetMinutes[2] = {0, 0};  // per seat, front and rear
};

extern InstrumentState g_instruments;

// The landing-gear warning tone.
struct WarningToneState {
    soundkit::Sound* sound = nullptr;  // null when loading failed
    std::int32_t toneState = 2;        // 0 sounding, 2 idle
    std::uint8_t silenced = 0;         // the silence button, until the condition clears or power is lost
    float volume = 0.0f;
    double initTime = -1.0;  // -1.0 until the first update
};

extern WarningToneState g_warningTone;
