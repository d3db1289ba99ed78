// The flaps: a scheduled flap failure, and with realistic systems flap
// damage at over-speed. Above 280 kt the flaps may stand no further out
// than an angle that falls from 45 degrees at 280 kt to 2 degrees at 350 kt;
// every whole second beyond it each flap may jam where it stands, the more
// likely the further it is out. A scheduled flap failure waits while the
// flaps are over-sped.
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/failures/failure_parts.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "platform/crt.h"

namespace {

constexpr double kRealismForFlapDamage = 0.25;
constexpr double kFlapLimitSpeedKt = 280.0;

void JamAt(double& jammed, double& jamPosition, double position) {
    jammed = 1.0;
    jamPosition = position;
}

}  // namespace

void RunFlapFailure(const FailureFrameValues& f) {
    FailureSchedule& flp = g_failureSchedule[kPrxFlp];
    FailureEffects& fx = g_failureEffects;
    const double realistic = g_failureOptions.realisticSystemsOn;
    const double position = g_flightControls.flapPositionDeg;
    const double keas = g_airData.keasKt;
    const bool scheduled = flp.level > 0.0 && flp.applied == 0.0;
    const bool overSpeedWatched = f.realism > kRealismForFlapDamage && realistic == 1.0 && position > 0.0 &&
                                  keas > kFlapLimitSpeedKt &&
                                  (fx.leftFlapJammed == 0.0 || fx.rightFlapJammed == 0.0);
    if (!scheduled && !overSpeedWatched) return;

    if (!(position > 0.0) || keas <= kFlapLimitSpeedKt || !(realistic > 0.0)) {
        ApplyFlapEffects(flp.level);
        flp.applied = 1.0;
        return;
    }
    const double excessDeg = position - InterpolateLinear(keas, kFlapLimitSpeedKt, 350.0, 45.0, 2.0);
    if (!(excessDeg > 0.0 && g_failureModel.secondsElapsed > 0.0)) return;
    const int a = crt::rand() % 44;
    const int b = crt::rand() % 44;
    if (a <= excessDeg && fx.leftFlapJammed == 0.0)
        JamAt(fx.leftFlapJammed, fx.leftFlapJamPosition, position);
    if (b <= excessDeg && fx.rightFlapJammed == 0.0)
        JamAt(fx.rightFlapJammed, fx.rightFlapJamPosition, position);
}
