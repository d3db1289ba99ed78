// The cabin altitude (CABIN_PRESS, feet). With both canopies closed the
// cabin follows the pressure schedule while the engines turn fast enough
// to pressurise it, and otherwise leaks up toward the outside pressure
// altitude at 2000 ft per minute; an open canopy gives the outside
// altitude at once.
#include <algorithm>
#include <cmath>

#include "interface/prx_data_block.h"
#include "systems/core/controls/bound_command_steps.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr double kLeakFeetPerSecond = 33.3333;
// The schedule holds the cabin at the outside pressure down to 764.66 mbar,
// then at 764.66 mbar, then 344.73785 mbar above the outside pressure.
constexpr double kIsobaricFrom = 764.66;
constexpr double kDifferentialFrom = 419.92215;
constexpr double kMaxDifferential = 344.73785;

double CabinPressure(double p) {
    if (p > kIsobaricFrom) return p;
    if (p > kDifferentialFrom) return kIsobaricFrom;
    return p + kMaxDifferential;
}

// The standard atmosphere's pressure altitude of a pressure, in feet.
double PressureAltitudeFt(double mbar) {
    return ((std::pow(1013.25 / mbar, 0.1902226) - 1.0) * 288.15 / 0.0065) / 0.3048;
}

double EngineSpeedSum() {
    const PrxDataBlock* prx = PrxData();
    return prx != nullptr ? prx->engineRpm[0] + prx->engineRpm[1] : 0.0;
}

bool CanopiesClosed() {
    return ReadAVar(avar::EXIT_OPEN, unit::Percent, 0) == 0.0 &&
           ReadAVar(avar::EXIT_OPEN, unit::Percent, 1) == 0.0;
}

// The time since the last call, when it ran on the same clock; 0 otherwise,
// so that a pause (which runs on the process clock) adds no leak.
double ElapsedOnSameClock(double now) {
    BoundCommandState& state = g_boundCommands;
    const SharedStateBlock* shared = g_lifeCycle.sharedState;
    const CommandClock clock =
        shared != nullptr && shared->paused != 0 ? CommandClock::Process : CommandClock::Simulation;
    const double elapsed = state.cabinClock == clock ? now - state.cabinLastNow : 0.0;
    state.cabinClock = clock;
    state.cabinLastNow = now;
    return elapsed;
}

}  // namespace

void UpdateCabinAltitude(double now) {
    const double elapsed = ElapsedOnSameClock(now);
    const double h = ReadAVar(avar::PRESSURE_ALTITUDE, unit::Ft);
    if (!CanopiesClosed()) {
        WriteLVar(lvar::CABIN_PRESS, h);
        return;
    }
    const double s = EngineSpeedSum();
    const double a = PressureAltitudeFt(CabinPressure(ReadAVar(avar::AMBIENT_PRESSURE, unit::Mbars)));
    const double x = h < 8000.0 ? std::max((h - 7000.0) * 0.1 + s - 100.0, 100.0) : s;
    if (x > 30.0) {
        WriteLVar(lvar::CABIN_PRESS, a - (x - 100.0) * 10.0);
        return;
    }
    const double c = ReadLVar(lvar::CABIN_PRESS);
    WriteLVar(lvar::CABIN_PRESS, h > c ? c + elapsed * kLeakFeetPerSecond : h);
}
