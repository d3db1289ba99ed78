// The g-meter: the normal load factor from the attitude and the normal
// acceleration the equations of motion publish, with its held extremes.
#include <cmath>

#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/controls/flight_control_parts.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/units.h"

void RunGMeter() {
    const SimState& s = g_simState;
    FlightControlState& c = g_fcsState;
    double& n = g_flightControls.normalLoadFactor;
    n = std::cos(s.bankRad) * std::cos(s.pitchRad) - CallGetSimVarValue('L', "AZ_EDO", "enum") / kGravity;
    CallSetLVarValueSys(kLVarGNeedle, n);
    // An unbound input reads -1 and so resets the extremes in every frame.
    const double reset = ReadFcsInput(kInputGMeterReset);
    if (n > c.gMax || reset != 0.0) c.gMax = n;
    if (n < c.gMin || reset != 0.0) c.gMin = n;
    CallSetLVarValueSys(kLVarGMaxNeedle, c.gMax);
    CallSetLVarValueSys(kLVarGMinNeedle, c.gMin);
}
