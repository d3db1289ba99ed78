// The simulator's clocks. The simulation clock advances by dt in every
// frame that is not paused (and can be set, also backwards); the process
// clock advances by dt in every frame, paused or not, from its start value;
// the calendar clock is the scenario's calendar time plus the process
// seconds; zulu time is the calendar time of the start plus the simulation
// clock.
#pragma once

#include <cstdint>
#include <string_view>

namespace simhost {

class Clock {
public:
    Clock(std::int64_t calendarStart, std::uint32_t processStartMs)
        : calendarStart_(calendarStart), processStartMs_(processStartMs) {}

    void Advance(double dt, bool paused) {
        processSeconds_ += dt;
        if (!paused) simSeconds_ += dt;
    }
    void SetSimSeconds(double seconds) { simSeconds_ = seconds; }

    double SimSeconds() const { return simSeconds_; }
    std::uint32_t TickCountMs() const;
    std::int64_t CalendarTime() const;
    // Seconds since midnight UTC, 0 <= t < 86400.
    double ZuluTime() const;
    // Seconds since 0001-01-01 00:00 UTC (proleptic Gregorian).
    double AbsoluteTime() const;
    // Zulu time shifted by the time zone of the longitude (whole hours).
    double LocalTime(double longitudeDeg) const;

    // An "E:" variable in seconds; false for a name the clock does not know.
    bool EnvironmentSeconds(std::string_view name, double longitudeDeg, double* seconds) const;

private:
    std::int64_t calendarStart_;
    std::uint32_t processStartMs_;
    double simSeconds_ = 0.0;
    double processSeconds_ = 0.0;
};

}  // namespace simhost
