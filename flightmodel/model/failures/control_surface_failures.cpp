// The effects of failures of the stabilator, ailerons, rudder, flaps and
// speed brake: fixed errors, lost effectiveness, or a surface held where it
// stood when it failed.
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/failures/failure_parts.h"
#include "flightmodel/model/failures/failure_records.h"
#include "platform/crt.h"

namespace {
constexpr double kStabilatorSpanDeg = 17.0;
constexpr double kRudderSpanDeg = 6.0;
constexpr double kMaxFlapDeg = 45.0;
}  // namespace

// Low: a small fixed error (one in four) or a failed flap interconnect.
// High: a larger error with the interconnect failed (eight in ten), or the
// stabilator jammed where it stands.
void ApplyStabilatorEffects(double level) {
    FailureEffects& fx = g_failureEffects;
    Reseed();
    if (level == 1.0) {
        if (crt::rand() % 4 == 0) {
            Reseed();
            fx.stabilatorOffsetDeg = (crt::rand() % 11 - 5) / 100.0 * kStabilatorSpanDeg;
        } else {
            fx.flapSlabInterconnectFailed = 1.0;
        }
        return;
    }
    if (crt::rand() % 10 <= 7) {
        Reseed();
        fx.stabilatorOffsetDeg = (crt::rand() % 21 - 10) / 100.0 * kStabilatorSpanDeg;
        fx.flapSlabInterconnectFailed = 1.0;
    } else {
        fx.stabilatorJamPosition = g_flightControls.stabilatorDeg;
    }
}

// One aileron fails, the left for draws up to 100: low with an offset of up
// to 0.05 either way, high held at half the current deflection.
void ApplyAileronEffects(double level) {
    FailureEffects& fx = g_failureEffects;
    Reseed();
    const int v = crt::rand() % 200;
    const double held = g_flightControls.aileronDifferentialDeg * 0.5;
    if (v <= 100) {
        fx.leftAileronFailed = 1.0;
        fx.leftAileronOffset = level == 1.0 ? (v - 50) / 1000.0 : held;
    } else {
        fx.rightAileronFailed = 1.0;
        fx.rightAileronOffset = level == 1.0 ? (v - 150) / 1000.0 : held;
    }
}

// Low: the rudder keeps 0 to 50 % of its command, or takes a fixed error of
// up to 1.5 degrees. High: jammed where it stands (two in ten), or an error
// of up to 6 degrees.
void ApplyRudderEffects(double level) {
    FailureEffects& fx = g_failureEffects;
    Reseed();
    if (level == 1.0) {
        const int k = crt::rand() % 2;
        Reseed();
        if (k == 0)
            fx.rudderEffectiveness = (crt::rand() % 51) / 100.0;
        else
            fx.rudderOffsetDeg = (crt::rand() % 51 - 25) / 100.0 * kRudderSpanDeg;
        return;
    }
    if (crt::rand() % 10 >= 8) {
        fx.rudderJamPosition = g_flightControls.rudderDeg;
        fx.rudderJammed = 1.0;
    } else {
        Reseed();
        fx.rudderOffsetDeg = (crt::rand() % 201 - 100) / 100.0 * kRudderSpanDeg;
    }
}

// Low: the flaps stop at a random angle. High: both flaps jam where they stand.
void ApplyFlapEffects(double level) {
    FailureEffects& fx = g_failureEffects;
    if (level == 1.0) {
        Reseed();
        fx.flapJamPositionDeg = (crt::rand() % 101) / 100.0 * kMaxFlapDeg;
        return;
    }
    const double position = g_flightControls.flapPositionDeg;
    fx.leftFlapJammed = 1.0;
    fx.rightFlapJammed = 1.0;
    fx.leftFlapJamPosition = position;
    fx.rightFlapJamPosition = position;
}

// Low: nothing beyond the published level. High: the speed brake no longer moves.
void ApplySpeedBrakeEffects(double level) {
    if (level != 1.0) g_failureEffects.speedBrakeJammed = 1.0;
}
