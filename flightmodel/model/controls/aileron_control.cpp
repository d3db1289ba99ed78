// The ailerons: the stick plus aileron trim, shaped and scaled by the gear
// position's gain, split over the two ailerons (what the left one cannot
// take goes to the right), with the failure effects of the failure model.
#include <algorithm>
#include <cmath>

#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/controls/flight_control_parts.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/model/tables/fcs_tables.h"
#include "interface/prx_data_block.h"

namespace {

constexpr double kTrimLimit = 0.6218;
constexpr double kGainGearUp = 32.5;  // degrees of differential aileron
constexpr double kGainGearDown = 60.0;
constexpr double kGearDownAbove = 0.75;
constexpr double kOffsetGain = 16.25;  // degrees per unit of failed-aileron offset
constexpr double kMinAileronDeg = -35.0;
constexpr double kMaxAileronDeg = 25.0;

// 0.1 at 0, 0.5 at 0.5, 2 at 1 (per second of switch).
double AileronTrimSpeed(double x) {
    if (x > 0.5) return (std::min(x, 1.0) - 1.0) * 3.0 + 2.0;
    return (Clamp(x, 0.0, 0.5) - 0.5) * 0.8 + 0.5;
}

double Aileron(double deg) { return Clamp(deg, kMinAileronDeg, kMaxAileronDeg); }

}  // namespace

void ControlAilerons(FcsFrame& f) {
    const SimState& s = g_simState;
    FlightControlState& c = g_fcsState;
    const FailureEffects& fx = g_failureEffects;
    const FailureSchedule& ail = g_failureSchedule[kPrxAil];

    const double speed = AileronTrimSpeed(g_prxData.trimSlider[1]);
    c.aileronTrim = Clamp(c.aileronTrim + ReadFcsInput(kInputAileronTrim) * f.bus[1] * speed * 0.05 * f.dt,
                          -kTrimLimit, kTrimLimit);
    const double a = Clamp(c.aileronTrim + s.aileronAxis, -1.0, 1.0);
    f.stickLeftRight = a;

    const double gain = s.gearRightPosition <= kGearDownAbove ? kGainGearUp : kGainGearDown;
    const double command = g_latstkTable->Lookup(std::fabs(a), 0.0) * Sign(-a) * gain;
    double d = Clamp(command * f.hydBoth, -gain, gain);
    if (ail.applied == 1.0 && ail.level == 1.0)
        d = Clamp(command * f.hydBoth + (fx.leftAileronOffset - fx.rightAileronOffset) * kOffsetGain, -gain,
                  gain);

    const double half = d / 2.0;
    double left = Aileron(half);
    double right = Aileron(Aileron(-half) + (left - half));
    if (ail.applied == 1.0 && ail.level == 2.0) {
        if (fx.leftAileronFailed == 1.0) left = fx.leftAileronOffset;
        if (fx.rightAileronFailed == 1.0) right = fx.rightAileronOffset;
    }
    left = Aileron(left);
    right = Aileron(right);

    f.leftAileronDeg = left;
    f.rightAileronDeg = right;
    g_flightControls.aileronDifferentialDeg = left - right;
    g_flightControls.aileronMeanDeg = (left + right) / 2.0;
}
