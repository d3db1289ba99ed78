// The pilot's control inputs as the flight model reads them: the axes as
// they stand, the throttles as lever percent mapped around the afterburner
// detent, and the brakes as percent.
#include "interface/sys_exports.h"
#include "systems/core/controls/axis_limits.h"
#include "systems/core/controls/input_records.h"

namespace {

constexpr double kDetentPercent = 85.0;  // where the detent maps to
constexpr double kFullPercent = 100.0;

}  // namespace

int GetElevator() { return g_controlInputs.elevator; }
int GetAileron() { return g_controlInputs.aileron; }
int GetRudder() { return g_controlInputs.rudder; }

// The detent always maps to 85 and the full lever to 100. A detent at idle
// or below (the menu sets it from the lever) leaves no dry range: the idle
// lever then reads 0 and every other position lies in the afterburner
// range. An engine the aircraft cannot have reads 0.
double GetThrottle(int engine) {
    if (engine < 1 || engine > 4) return 0.0;
    const double p = AxisPercent(g_controlInputs.throttle[engine - 1]);
    const double detent = g_controlInputs.afterburnerDetent;
    if (p <= 0.0 && detent <= 0.0) return 0.0;
    if (p <= detent) return p / detent * kDetentPercent;
    return kDetentPercent + (p - detent) * (kFullPercent - kDetentPercent) / (kFullPercent - detent);
}

double GetBrakes(int side) { return AxisPercent(g_controlInputs.brake[side == 0 ? 0 : 1]); }
