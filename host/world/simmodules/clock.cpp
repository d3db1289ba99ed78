/*
 * Derives all clock readings from two running counters and two fixed start values. Zulu, local and
 * absolute time follow the simulation seconds and so stand still in a pause, while the tick count
 * and calendar time follow the process seconds and run on.
 */
#include "host/world/simmodules/clock.h"

#include <cmath>

#include "host/world/vars/ascii.h"

namespace simhost {
namespace {
// Seconds from 0001-01-01 to 1970-01-01.
constexpr double kUnixEpochAbsolute = 62135596800.0;
constexpr double kDay = 86400.0;

// fmod keeps the sign, and the simulation clock can be set backwards: -10 becomes 86390.
double Wrap(double seconds) {
    const double t = std::fmod(seconds, kDay);
    return t < 0.0 ? t + kDay : t;
}
}  // namespace

std::uint32_t Clock::TickCountMs() const {
    const auto ms = static_cast<std::uint64_t>(std::llround(processSeconds_ * 1000.0));
    // The sum is made in 64 bits and then cut to 32, so the count starts again from 0 after 2^32
    // ms.
    return static_cast<std::uint32_t>(processStartMs_ + ms);
}

std::int64_t Clock::CalendarTime() const {
    return calendarStart_ + static_cast<std::int64_t>(std::floor(processSeconds_));
}

double Clock::ZuluTime() const { return Wrap(static_cast<double>(calendarStart_ % 86400) + simSeconds_); }

double Clock::AbsoluteTime() const {
    return kUnixEpochAbsolute + static_cast<double>(calendarStart_) + simSeconds_;
}

double Clock::LocalTime(double longitudeDeg) const {
    // Zones are 15 degrees wide and centred on multiples of 15: longitude -73 gives -4.87, rounded
    // to -5 hours. A longitude that is not finite leaves zulu time.
    const double zone = std::isfinite(longitudeDeg) ? std::round(longitudeDeg / 15.0) : 0.0;
    return Wrap(ZuluTime() + zone * 3600.0);
}

// An unknown name leaves *seconds as it was.
bool Clock::EnvironmentSeconds(std::string_view name, double longitudeDeg, double* seconds) const {
    if (EqualsNoCase(name, "ABSOLUTE TIME")) *seconds = AbsoluteTime();
    else if (EqualsNoCase(name, "ZULU TIME")) *seconds = ZuluTime();
    else if (EqualsNoCase(name, "LOCAL TIME")) *seconds = LocalTime(longitudeDeg);
    else if (EqualsNoCase(name, "SIMULATION TIME")) *seconds = simSeconds_;
    else return false;
    return true;
}

}  // namespace simhost
