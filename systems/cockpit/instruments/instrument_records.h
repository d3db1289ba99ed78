// Module-wide records of the cockpit's instruments.
#pragma once

#include <cstdint>

#include "interface/prx_data_block.h"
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

// The attitude gyro's states.
enum GyroState : std::int32_t { kGyroSpinningUp = 0, kGyroErecting = 1, kGyroErected = 2 };

// The navigation source of a seat's HSI.
enum NavSource : std::int32_t { kSourceTacan = 0, kSourceNav = 1, kSourceNavApproach = 2 };

// The elapsed-time hand of a seat's clock.
enum TimerState : std::int32_t {
    kTimerReset = 0,
    kTimerRunning = 1,
    kTimerStopped = 2,
    kTimerResetRequest = 3
};

// The flight instruments of both seats: one attitude gyro and one heading
// system, course, heading bug, source, steering mode and pitch trim per
// seat, and the clocks. Angles in degrees, times in seconds of simulation
// time.
struct InstrumentState {
    double lastUpdateTime = -1.0;  // -1.0 before the first update
    // The previous frame's aircraft values; -1.0 until first set.
    double previousNegatedPitch = -1.0;
    double previousBank = -1.0;
    double previousMagneticHeading = -1.0;
    double previousTrueHeading = -1.0;
    // This frame's values ("PLANE PITCH DEGREES", "PLANE BANK DEGREES", headings).
    double pitch = 0.0;
    double bank = 0.0;
    double magneticHeading = 0.0;
    double trueHeading = 0.0;
    // The attitude gyro.
    std::int32_t gyroState = kGyroSpinningUp;
    double displayedPitch = 0.0;
    double displayedBank = 0.0;
    double previousVelocity[3] = {};       // body x, y, z of the last update, m/s
    double referenceAcceleration[3] = {};  // x, y, z of the last update
    double pitchTrim[2] = {};              // per seat, -10..10
    // The heading system.
    double gyroHeading = 0.0;
    std::uint8_t synchronised = 0;
    std::int32_t compassSwitch = 0;     // -1, 0 or 1 (free gyro)
    double lastLongitude = -1.0;        // -1.0: none
    std::uint8_t attitudeSystemOn = 0;  // the attitude and heading system switch
    std::uint8_t fastErect = 0;
    double turnRate = 0.0;
    double slip = 0.0;
    // Per seat, front and rear.
    std::int32_t navSource[2] = {kSourceTacan, kSourceTacan};
    std::uint8_t steeringMode[2] = {};  // 1: heading steering
    double course[2] = {};              // 1..360
    double headingBug[2] = {};          // 1..360
    double bearingPointer[2] = {};
    double courseDeviation[2] = {};
    double distance[2] = {};
    std::uint8_t distanceOff[2] = {};
    std::int32_t toFrom[2] = {};  // 0 none, 1 TO, 2 FROM
    double glideSlopeDeviation[2] = {};
    double pitchSteering[2] = {};
    double bankSteering[2] = {};  // 2.0 parks the bar out of view
    // The clocks: mode from the general file (0 UTC, 1 local time, 2
    // simulation time), the time offset per seat stepped by the clock knob,
    // and the elapsed-time hand.
    std::int32_t clockMode = 0;
    std::int32_t clockOffsetMinutes[2] = {0, 0};
    std::int32_t timerState[2] = {kTimerReset, kTimerReset};
    double timerStart[2] = {};
    double elapsedSeconds[2] = {};
    double elapsedMinutes[2] = {};
    // The knob bindings' repeat; -1.0 idle.
    double headingKnobRepeatStart = -1.0;
    double courseKnobRepeatStart = -1.0;
    double power = 0.0;  // copied from electrical bus 3 by the power feed
};

extern InstrumentState g_instruments;

// The landing-gear warning tone.
struct WarningToneState {
    soundkit::Sound* sound = nullptr;  // null when loading failed
    std::int32_t toneState = 2;        // 0 sounding, 2 idle
    std::uint8_t silenced = 0;         // the silence button, until the condition clears or power is lost
    float volume = 0.0f;               // hundredths of a decibel while heard, from the audio settings
    double initTime = -1.0;            // -1.0 until the first update
    double power = 0.0;                // copied from electrical bus 3 by the power feed
};

extern WarningToneState g_warningTone;

// The power feed from the flight model's electrical buses to the cockpit's
// consumers; fixed default values stand in while the flight model delivers
// no power yet and whenever ZR5B_mod is absent.
struct PowerFeedState {
    double initTime = -1.0;         // -1.0 until the first update
    std::uint8_t defaultPower = 0;  // the default bus values stand in
    PrxDataBlock* block = nullptr;  // the power feed's own pointer; null while ZR5B_mod is absent
    double bus[8] = {};             // the copy handed out
};

extern PowerFeedState g_powerFeed;
