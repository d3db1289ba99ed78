// The speed brake: out at 20 deg/s and in at 15 deg/s on its switch with
// utility pressure; without it (or jammed) the airload blows it back at
// 5 deg/s down to the angle the airspeed allows.
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/controls/flight_control_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {
constexpr double kMaxDeg = 45.0;
constexpr double kHoldsFromPsi = 1000.0;
constexpr double kOutDegPerS = 20.0;
constexpr double kInDegPerS = 15.0;
constexpr double kBlowBackDegPerS = 5.0;
}  // namespace

void DriveSpeedBrake(const FcsFrame& f) {
    double& deg = g_flightControls.speedBrakeDeg;
    const double sw = ReadFcsInput(kInputSpeedBrake) * f.bus[2];
    CallSetLVarValue("spoiler_cmd", "enum", sw);
    const double keas = g_airData.keasKt;
    const double q = Clamp(keas * keas, 400.0, 90000.0);
    if (g_engines[0].hydraulicPressurePsi < kHoldsFromPsi || g_failureEffects.speedBrakeJammed == 1.0) {
        // 45 degrees at 20 kt, 0 at 300 kt.
        if (deg > (90000.0 - q) * 0.0005022321428571428) deg -= kBlowBackDegPerS * f.dt;
    } else if (f.bus[3] > 0.0) {
        if (sw > 0.0)
            deg += kOutDegPerS * f.dt;
        else if (sw < 0.0)
            deg -= kInDegPerS * f.dt;
    }
    deg = f.coldStart == 1.0 ? kMaxDeg : Clamp(deg, 0.0, kMaxDeg);
    CallSetLVarValue("spoiler_out", "enum", deg);
}
