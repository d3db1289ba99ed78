// Both seats' clocks: the hour and minute hands show UTC, local or
// simulation time with the seat's offset (12-hour dial, hands moving
// continuously); the elapsed-time hand runs, stops and resets with the
// timer button.
#include <cmath>

#include "platform/gauge.h"
#include "platform/win.h"
#include "systems/cockpit/instruments/instrument_steps.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr double kSecondsPerDay = 86400.0;
enum ClockMode : std::int32_t { kUtc = 0, kLocalTime = 1, kSimulationTime = 2 };

double AbsoluteTimeSeconds() {
    double seconds = 0.0;
    if (!gauge::execute_calculator_code("(E:ABSOLUTE TIME, seconds)", &seconds, nullptr, nullptr)) return 0.0;
    return seconds;
}

// Seconds of the day the seat's hands show. A mode the clock does not know
// shows UTC.
double ClockTime(std::int32_t mode, std::int32_t offsetMinutes) {
    const double offset = offsetMinutes;
    if (mode == kSimulationTime)
        return std::fmod(offset * 60.0 + AbsoluteTimeSeconds() + kSecondsPerDay, kSecondsPerDay);
    win::SystemTime time{};
    if (mode == kLocalTime)
        win::GetLocalTime(&time);
    else
        win::GetSystemTime(&time);
    const double seconds = ((time.hour + 24.0) * 60.0 + offset + time.minute) * 60.0 + time.second;
    return std::fmod(seconds, kSecondsPerDay);
}

void RunTimer(InstrumentState& in, int seat, double now) {
    if (in.timerState[seat] == kTimerRunning) {
        if (in.timerStart[seat] == 0.0) in.timerStart[seat] = now;
        const double e = now - in.timerStart[seat];
        in.elapsedSeconds[seat] = std::fmod(e, 60.0);
        in.elapsedMinutes[seat] = std::fmod(e / 60.0, 60.0);
    } else if (in.timerState[seat] == kTimerResetRequest) {
        in.timerState[seat] = kTimerReset;
        in.timerStart[seat] = 0.0;
        in.elapsedSeconds[seat] = 0.0;
        in.elapsedMinutes[seat] = 0.0;
    }
}

}  // namespace

void UpdateCockpitClocks(double now) {
    InstrumentState& in = g_instruments;
    for (int seat = 0; seat < 2; ++seat) {
        const double t = ClockTime(in.clockMode, in.clockOffsetMinutes[seat]);
        WriteLVar(SeatVariable(seat, lvar::CLOCK_H, lvar::CLOCK_H_R), std::fmod(t / 3600.0, 12.0));
        WriteLVar(SeatVariable(seat, lvar::CLOCK_M, lvar::CLOCK_M_R), std::fmod(t / 60.0, 60.0));
        RunTimer(in, seat, now);
        WriteLVar(SeatVariable(seat, lvar::CLOCK_S, lvar::CLOCK_S_R), in.elapsedSeconds[seat]);
    }
}
