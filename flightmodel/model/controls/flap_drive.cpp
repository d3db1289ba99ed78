// The flaps: the lever sets 0, 27 or 45 degrees, the drive moves at a fixed
// rate while both its buses have power, the auxiliary switch runs it
// directly, and at the start of a flight the flaps stand at the lever's
// setting at once.
#include <algorithm>
#include <cmath>

#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/controls/flight_control_parts.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "interface/prx_data_block.h"

namespace {

constexpr double kFlapRateDegPerS = 4.095;
constexpr double kMaxFlapDeg = 45.0;
constexpr double kMotorBandDeg = 0.5;

// Lever 0, 1 or anything else (also the -1 of an unread lever).
double LeverSettingDeg(double lever) { return lever == 0.0 ? 0.0 : lever == 1.0 ? 27.0 : kMaxFlapDeg; }

bool LowLevelFlapFailure() {
    const FailureSchedule& flp = g_failureSchedule[kPrxFlp];
    return flp.applied == 1.0 && flp.level == 1.0;
}

// Each frame the drive covers rate x dt, but never more than the distance
// left, so it stops exactly at the setting whatever the frame rate. (A fixed
// step with a dead band of 0.1 deg below the setting would hunt around it at
// 20 or 30 frames per second, or stop short of it at 60.)
double TowardSetting(double position, double setting, double step) {
    if (position < setting) return position + std::min(step, setting - position);
    if (position > setting) return position - std::min(step, position - setting);
    return position;
}

}  // namespace

void DriveFlaps(FcsFrame& f) {
    FlightControlState& c = g_fcsState;
    FlightControlOutputs& o = g_flightControls;
    const bool jamAngleSet = LowLevelFlapFailure();

    if (f.bus[0] > 0.0) c.flapLever = CallGetLVarValue(kLVarFlapLever);
    c.flapTargetDeg = LeverSettingDeg(c.flapLever);
    if (jamAngleSet) c.flapTargetDeg = std::min(c.flapTargetDeg, g_failureEffects.flapJamPositionDeg);

    const bool powered = f.bus[0] > 0.0 && f.bus[3] > 0.0;
    if (powered) {
        const double step = kFlapRateDegPerS * f.dt;
        if (CallGetLVarValue(kLVarAuxFlapSw) == 0.0) {
            o.flapPositionDeg = TowardSetting(o.flapPositionDeg, c.flapTargetDeg, step);
        } else if (!jamAngleSet) {
            if (c.flapLever == 2.0)
                o.flapPositionDeg += step;
            else if (c.flapLever == 0.0)
                o.flapPositionDeg -= step;
        }
        o.flapPositionDeg = Clamp(o.flapPositionDeg, 0.0, kMaxFlapDeg);
    }

    const double initMode = g_prxData.initMode;
    const bool driving = std::fabs(c.flapTargetDeg - o.flapPositionDeg) > kMotorBandDeg && powered &&
                         f.coldStart == 0.0 && !(f.startWindow || initMode > 0.0);
    o.flapMotorState = driving ? 2.0 : 3.0;

    if (f.coldStart == 1.0 || f.startWindow || initMode > 0.0) {
        const double setting = LeverSettingDeg(CallGetLVarValue(kLVarFlapLever));
        o.flapPositionDeg = setting;
        o.leftFlapDeg = setting;
    }

    // 0.9 with the flaps up, 1.4 from 3 degrees on.
    f.cmFactor = (Clamp(o.leftFlapDeg, 0.0, 3.0) - 3.0) * 0.16666666666666663 + 1.4;
    CallSetLVarValue("cmfactor", "enum", f.cmFactor);
}
